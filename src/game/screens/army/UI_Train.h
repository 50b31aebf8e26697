#pragma once

#include "engine/core/Time.h"
#include "game/screens/army/CampUnits.h"
#include "game/screens/army/OrderQueue.h"

namespace Velmor::Tarrowind {

class ArmyTab;
class UI_Unit;
class UI_UnitsTraining;

enum class SelectedScreen { Army, TrainTroops };

/// The army screen: the units that stand ready, those that can be trained, and the training queue. Once it has been
/// opened, its queue runs on while it is closed, until a battle begins.
class UI_Train final : public Component {
public:
    static inline Ref<UI_Train> instanse;

    /// True from the first opening on.
    bool isActive() const { return _active; }
    void Open(SelectedScreen screen);
    void Close();
    void setScreen(SelectedScreen screen);
    /// Works out the housing, and brings the queue into line with the player record.
    void Sync();

    const std::vector<Data::UnitID>& unitsList() const { return _unitsAvailable; }
    /// The item of a kind on the training tab; null if it is not on offer.
    Ref<UI_Unit> ItemOf(Data::UnitID id) const;
    /// The tutorial hides it for a while.
    Object& closeButton() const { return *_closeButton; }

    CampUnits& camp() { return _camp; }
    const std::vector<Ref<BattleUnit>>& battleUnits() const { return _camp.battleUnits(); }

    int availableArmyHousing() const { return _availableArmyHousing; }
    int freeArmyHousing() const { return _availableArmyHousing - _occupiedArmyHousing; }
    /// Each entry of the queue counts as 1, whatever its kind.
    int occupiedTrainHousing() const { return _occupiedTrainHousing; }
    int availableTrainHousing() const { return 2 * _availableArmyHousing; }

    void StartTrainUnit(Data::UnitID id);
    void RemoveTrainingItem(UI_UnitsTraining& entry);

    bool boosted() const { return _boostEndTime.has_value(); }
    void BoostTroops();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void Initialize();
    void ArmyPanel();
    void TrainTroopsPanel();
    void Slide(bool in);
    void StandDown();
    void ShowHousing();
    void UpdateTrainingList();
    void Complete(UI_UnitsTraining& entry);

    /// The queue runs while this is active.
    Ref<FadeGroup> _ParentElement;
    Ref<Object> _dialog;
    Ref<Object> _TrainElements;
    Ref<ArmyTab> _ArmyElements;
    Ref<Button> _armyButton;
    Ref<Button> _trainTroopsButton;
    Ref<Object> _closeButton;
    Ref<Button> _boostButton;
    Ref<Text> _boostPriceText;
    Ref<Text> _trainhousingText;
    Ref<Text> _armyHousingText;
    Template _unitPrefab;
    Ref<Object> _listLayout;
    std::vector<Data::UnitID> _unitsAvailable;
    int _boostGems = 20;

    std::vector<Ref<UI_Unit>> _uiUnits;
    OrderQueue<UI_UnitsTraining> _queue;
    CampUnits _camp;
    bool _active = false;
    int _occupiedArmyHousing = 0;
    int _occupiedTrainHousing = 0;
    int _availableArmyHousing = 0;
    /// By the local clock. The boost is neither stored nor read from the server's records.
    std::optional<Time::Instant> _boostEndTime;
};

} // namespace Velmor::Tarrowind
