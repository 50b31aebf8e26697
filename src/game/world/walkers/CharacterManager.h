#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class CharacterUnit;

/// Keeps the villagers. They leave by themselves when the connection is lost.
class CharacterManager final : public Component {
public:
    static Ref<CharacterManager> instanse() { return _instance; }

    const std::vector<Ref<CharacterUnit>>& currentCharacters() const { return _currentCharacters; }

    /// Replaces those that there are.
    void instantiateCharacters();
    void clearCharacters();
    void Attack();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    static inline Ref<CharacterManager> _instance;
    int _numberOfVillagers = 5;
    std::vector<Template> _characterUnits;
    std::vector<Ref<CharacterUnit>> _currentCharacters;
};

} // namespace Velmor::Tarrowind
