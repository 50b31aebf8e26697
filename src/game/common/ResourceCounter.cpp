/*
 * Keeps one counter in step with the player's amount of a resource. OnLoaded subscribes Show,
 * which ignores events for other displays, reads the new amount from Player and compares it with
 * the earlier one from the event. A difference is announced and then counted through over time,
 * while the bar jumps to its new fill at once.
 */
#include "game/common/ResourceCounter.h"

#include "engine/flow/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Player.h"
#include "game/common/SoundManager.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(ResourceCounter);

namespace {

constexpr float countingSeconds = 2;
constexpr Vec2 punch{0, -5};
constexpr float punchSeconds = 1;
constexpr int punchVibrato = 4;

SoundType SoundOf(ResourceKind resource) {
    switch (resource) {
    case ResourceKind::power: return SoundType::PowerCollect;
    case ResourceKind::wood: return SoundType::WoodCollect;
    // Gold and gems share this sound.
    default: return SoundType::GoldCollect;
    }
}

} // namespace

void ResourceCounter::Describe(Fields& fields) {
    fields.Add(FIELDS(_resource, _display, _text));
    fields.Optional(FIELDS(_icon, _bar));
}

void ResourceCounter::OnLoaded() {
    Player::events.resourcesShown.Subscribe(this, &ResourceCounter::Show);
}

void ResourceCounter::Show(ResourceDisplay display, const Amounts& before) {
    if (display != _display)
        return;
    const int amount = Player::instanse()->resources()[_resource];
    const int capacity = Player::instanse()->capacity()[_resource];
    if (amount == before[_resource]) {
        _text->SetText(std::to_string(amount));
    } else {
        Announce();
        IncrementText(before[_resource], amount, countingSeconds);
    }
    // A capacity below 1 gives an empty bar instead of a division by zero. The cast avoids integer
    // division: 50 of 200 fills 0.25.
    if (_bar)
        _bar->SetFill(capacity < 1 ? 0 : static_cast<float>(amount) / capacity);
}

void ResourceCounter::Announce() {
    const bool atHome = _display == ResourceDisplay::home;
    if (atHome)
        SoundManager::PlaySound(SoundOf(_resource));
    // Wood at home has its sound but no punch; on other displays the icon moves without a sound.
    if (_icon && !(atHome && _resource == ResourceKind::wood))
        tweens().Punch(*_icon, punch, punchSeconds, punchVibrato);
}

void ResourceCounter::IncrementText(int startValue, int endValue, float duration) {
    // Mixed in double precision, as a float cannot hold every amount.
    const auto show = [=, this](float progress) {
        // From 100 to 201, a progress of 0.25 gives 125.25 and shows 125.
        _text->SetText(std::to_string(std::llround(std::lerp(double(startValue), double(endValue), double(progress)))));
    };
    tweens().Value(0, 1, duration, show).SetEase(Ease::Linear);
}

} // namespace Velmor::Tarrowind
