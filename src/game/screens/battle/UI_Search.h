#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class UI_Animator;

/// The panel from which the player looks for a base to attack.
class UI_Search final : public Component {
public:
    static Ref<UI_Search> instanse() { return _instance; }
    /// The gold that a search costs the player.
    static int cost();
    /// Shows that price, and bars the button if it cannot be paid. Answers whether it can.
    static bool ShowCost(Text& costText, Button& findButton);

    bool isActive() const { return _active; }
    void SetStatus(bool status);
    void Find();
    void FindResponded(int64_t target, const std::shared_ptr<Data::OpponentData>& opponent);
    /// Also brings the main screen back.
    void Close();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void Check();

    static inline Ref<UI_Search> _instance;

    Ref<UI_Animator> _elements;
    Ref<Button> _findButton;
    Ref<Text> _costText;
    Ref<Object> _searchGlass;

    bool _active = false;
    /// The opponent shown last since the panel was opened.
    int64_t _lastTarget = 0;
};

} // namespace Velmor::Tarrowind
