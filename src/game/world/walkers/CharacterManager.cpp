/*
 * Fills the home base with a set number of villagers made from random templates, clears them on
 * request or when the connection drops, and passes an attack on to each.
 */
#include "game/world/walkers/CharacterManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/world/walkers/CharacterUnit.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(CharacterManager);

void CharacterManager::Describe(Fields& fields) {
    fields.Add(FIELDS(_numberOfVillagers, _characterUnits));
}

void CharacterManager::OnCreate() {
    _instance = this;
    Player::events.disconnected.Subscribe(this, &CharacterManager::clearCharacters);
}

void CharacterManager::instantiateCharacters() {
    clearCharacters();
    // Each villager is a separate draw, so several may share one template, and all become children
    // of this object.
    for (int i = 0; i < _numberOfVillagers; ++i)
        _currentCharacters.push_back(Random::Pick(_characterUnits).Instantiate<CharacterUnit>(&object()));
}

void CharacterManager::clearCharacters() {
    DestroyAll(_currentCharacters);
}

void CharacterManager::Attack() {
    for (const auto& villager : _currentCharacters)
        villager->Attack();
}

} // namespace Velmor::Tarrowind
