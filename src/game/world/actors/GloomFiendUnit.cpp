/*
 * Gives a gloomfiend its voice, its animation paces and its attack states on top of the common
 * battle actor. Initialize copies the paces from the data, and SetLookDirection applies one of
 * them at each turn, depending on whether a strike is pending.
 */
#include "game/world/actors/GloomFiendUnit.h"

#include "data/PlayerRecords.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "game/common/SoundManager.h"

namespace Velmor::Tarrowind {
namespace {

struct Voice {
    SoundType attack;
    SoundType death;
};

// The boss shares the prowler's voice. Kinds without an entry stay silent.
std::optional<Voice> VoiceOf(Data::GloomFiendID id) {
    switch (id) {
    case Data::GloomFiendID::funguls: return Voice{SoundType::FungulsAttack, SoundType::FungulsDeath};
    case Data::GloomFiendID::drebbler: return Voice{SoundType::DrebblerFire, SoundType::DrebblerDeath};
    case Data::GloomFiendID::prowler:
    case Data::GloomFiendID::boss: return Voice{SoundType::ProwlerAttack, SoundType::ProwlerDeath};
    default: return std::nullopt;
    }
}

} // namespace

REGISTER_COMPONENT(GloomFiendUnit);

Template GloomFiendUnit::TemplateOf(Data::GloomFiendID id) {
    return FindTemplate("actors/gloomfiends/", id);
}

void GloomFiendUnit::Describe(Fields& fields) {
    BattleActor::Describe(fields);
    fields.Add(FIELDS(id));
}

void GloomFiendUnit::Initialize(int index, int64_t databaseID, std::shared_ptr<Data::GloomFiend> gloomfiendUnit) {
    data = std::move(gloomfiendUnit);
    // The data must not be null, as both paces are read from it here.
    _moveSpeed = data->moveSpeed;
    _attackSpeed = data->attackSpeed;
    EnterBattle(index, databaseID);
}

void GloomFiendUnit::OnDeath() {
    // The base plays the death sound too, so a kind without death particles also dies silently.
    if (_deathParticles)
        BattleActor::OnDeath();
}

void GloomFiendUnit::SetLookDirection(Vec2 target, bool isJump) {
    animator().speed = attack ? _attackSpeed : _moveSpeed;
    // Restarts the state even if the previous strike went the same way. It must come before the
    // base call, which lowers the flag.
    if (attack)
        animator().Restart(StateName(GetAnimationStatePrefix(isJump), DirectionOf(target - position())));
    BattleActor::SetLookDirection(target, isJump);
}

std::string_view GloomFiendUnit::GetAnimationStatePrefix(bool isJump) const {
    if (attack)
        return "Unit_Attack_";
    return isJump ? "Unit_Jump_" : moving ? "Unit_Move_" : "Unit_Idle_";
}

void GloomFiendUnit::PlayAttackSound() const {
    if (const auto voice = VoiceOf(id))
        SoundManager::PlaySound(voice->attack);
}

void GloomFiendUnit::PlayDeathSound() const {
    if (const auto voice = VoiceOf(id))
        SoundManager::PlaySound(voice->death);
}

} // namespace Velmor::Tarrowind
