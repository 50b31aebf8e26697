#pragma once

#include "game/common/Prelude.h"

#include <boost/describe/enum.hpp>

namespace Velmor::Tarrowind {

class Building;
class OptionButton;

BOOST_DEFINE_ENUM_CLASS(BuildingOption, info, upgrade, heroUpgrade, heroUpgradeInstant, instant, instantRegen, train,
                        clan, spell, research, summon, remove, boost)

/// The strip of options for the selected building or obstacle. The tap dispatcher carries them out.
class UI_BuildingOptions final : public Component {
public:
    static Ref<UI_BuildingOptions> instanse() { return _instance; }

    /// The boost on offer is affordable.
    bool canDo = false;
    /// The gold that it takes to remove the selected obstacle of a campaign area.
    int obstacleRemoveCost = 0;

    /// Opens it for the selected building, or closes it.
    void SetStatus(bool status);
    /// The same for the selected obstacle of the home base.
    void ObstacleBuildingSetStatus(bool status);

    /// The option whose button this is.
    std::optional<BuildingOption> OptionOf(const Object& hit) const;
    /// For a pointer to stand by.
    Object& ButtonOf(BuildingOption option) const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    OptionButton& panel(BuildingOption option) const;
    void HideAll();
    void OfferFor(const Building& building);
    void OfferInstantFinish(const Building& building);
    void CheckRemoveButton(const Building& building);
    void OfferBoost(const Building& building);
    void OfferHeroOptions(const Building& portal);
    void PlayAnimation(bool InAnim);
    Routine Close(Ref<Object> obj, float delay);

    static inline Ref<UI_BuildingOptions> _instance;

    Ref<Object> _elements;
    std::vector<Ref<OptionButton>> _allButtons;
    Task _close;
};

} // namespace Velmor::Tarrowind
