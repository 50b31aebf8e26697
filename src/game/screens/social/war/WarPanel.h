#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class WarMap;
class WarRoster;

/// The clan's war at whatever point it is: not yet begun, being manned, looking for an enemy, or on the map.
class WarPanel final : public Component {
public:
    static void Request();
    /// The text between two sides of this size.
    static std::string Versus(int count) { return fmt::format("{0} VS {0}", count); }

    /// Runs the clock of the last war seen, whichever panel shows.
    void CountDown();
    void Clear();

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    void WarOpen(std::shared_ptr<Data::ClanWarData> data, bool isReport);
    static void WarStarted();
    void ShowSearch(const Data::ClanWarData& search);
    void ShowOnly(const Object& shown);

    void WarSearchStart();
    static void WarSearchCancel();
    static void Refresh();

    Ref<Object> _warNormalPanel;
    Ref<Object> _warStart;
    Ref<WarRoster> _warMembersPanel;
    Ref<Object> _warSearchPanel;
    Ref<Text> _warSearchStarter;
    Ref<Text> _warSearchCount;
    Ref<Button> _warCancel;
    Ref<WarMap> _warMapPanel;
};

} // namespace Velmor::Tarrowind
