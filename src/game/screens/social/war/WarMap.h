#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class Emblem;
class Territory;
class UI_WarMember;
class WarClock;
class WarOrders;
class WarPages;
class WarResults;

/// A war, running or past: the bases of both clans on their territories.
class WarMap final : public Component {
public:
    /// The war must have both its clans; the first is the player's.
    void Show(std::shared_ptr<Data::ClanWarData> war, bool isReport);
    /// There is no war any more.
    void Forget();
    void ClearMarkers();
    void CountDown();

    void Describe(Fields& fields) override;

private:
    void PlaceMarkers(Territory& territory, const Data::Clan& clan, const Data::Clan& foe);
    void ShowResults(bool shown);
    static void EditLayout();

    Ref<WarPages> _pages;
    Ref<WarClock> _clock;
    Ref<WarOrders> _orders;
    Ref<WarResults> _mapReportPanel;
    Ref<Emblem> _warClan1;
    Ref<Emblem> _warClan2;
    Ref<Object> _mapNormalPanel;
    Ref<Object> _warMapBack;
    Ref<Object> _warEditLayout;
    Ref<Object> _viewReportButton;

    /// Null when there is no war.
    std::shared_ptr<Data::ClanWarData> _warData;
};

} // namespace Velmor::Tarrowind
