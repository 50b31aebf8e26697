#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class RowList;

/// The past wars of the player's clan, laid over the profile.
class WarHistory final : public Component {
public:
    static void WarHistoryOpen();
    void CloseWarHistoryList();

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    void OpenWarHistoryList(const std::vector<Data::ClanWarData>& reports);

    Ref<RowList> _warHistoryItems;
};

} // namespace Velmor::Tarrowind
