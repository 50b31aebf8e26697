#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class ResearchItem;

namespace Answer {
struct Research;
}

/// The war forge's screen, where the levels of units and spells are raised. The main screen stays shown beneath it.
class UI_Research final : public Component {
public:
    static Ref<UI_Research> instanse() { return _instance; }

    bool isActive() const { return _active; }
    void SetStatus(bool status);
    void Close();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;

    void ResearchResponse(const Answer::Research& answer);

    static inline Ref<UI_Research> _instance;

    Ref<Object> _elements;
    Ref<Object> _listLayout;
    Template _unitPrefab;
    Template _spellPrefab;

    /// The units, then the spells.
    std::vector<Ref<ResearchItem>> _items;
    bool _active = false;
};

} // namespace Velmor::Tarrowind
