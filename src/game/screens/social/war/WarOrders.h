#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class UI_WarMember;

/// The base that is selected on the war map, and the buttons to attack and to scout it.
class WarOrders final : public Component {
public:
    int playerAttacksCount = 0;

    /// Drops the selection, for a new view of the war.
    void Reset(bool battleIsOn);
    /// Selecting the selected base deselects it.
    void SelectWarMember(UI_WarMember& marker);

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    void Attack();
    void Scout();
    void AwaitAnswer();
    static void AttackResponse(int64_t target, const Data::OpponentData* opponent);

    Ref<Text> _warSelectedName;
    Ref<Button> _warSelectedAttack;
    Ref<Button> _warSelectedScout;
    Ref<UI_WarMember> _selectedWarMember;
    bool _battleIsOn = false;
};

} // namespace Velmor::Tarrowind
