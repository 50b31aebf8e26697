/*
 * Emits, moves and draws short-lived sprites. `Begin` restarts the clock and releases the burst;
 * `Update` then emits at the set rate, ages and moves the particles, drops the expired ones and
 * may destroy the object. `Draw` works out frame, colour, fade and size from the share of life
 * that has passed. Positions are in the object's space, so particles in flight move along with it.
 */
#include "engine/world/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/world/SpriteRenderer.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr size_t mostParticles = 500;

float Within(Vec2 range) {
    return Random::Range(range.x, range.y);
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// A length of 0 gives 1 at once and never reaches the division. With 0.4, a `t` of 0.1 gives 0.25.
float Ramp(float t, float length) {
    return t >= length ? 1 : t / length;
}

} // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add(FIELDS(burst, rate, duration, loop, _sprites, _animate, _playOnEnable, _removeWhenDone, _additive, _area,
                      _lifetime, _speed, _direction, _size, _growth, _spin, _gravity, _drag, _color, _endColor, _fade));
    fields.Action("Play", this, &ParticleSystem::Play);
    fields.Action("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const auto& system : object().GetAllInChildren<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop() {
    for (const auto& system : object().GetAllInChildren<ParticleSystem>())
        system->_emitting = false;
}

void ParticleSystem::OnEnable() {
    if (_playOnEnable)
        Begin();
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    _emitting = false;
}

// Particles still in flight stay, so playing again adds to them.
void ParticleSystem::Begin() {
    _time = 0;
    _emitting = _played = true;
    for (int i = 0; i < burst && _particles.size() < mostParticles; ++i)
        Emit();
}

void ParticleSystem::Emit() {
    if (_sprites.empty() || _particles.size() >= mostParticles)
        return;
    // The square root spreads particles evenly over the ellipse: a draw of 0.25 gives half the
    // radius, which encloses a quarter of the area.
    _particles.push_back({
        .sprite = Random::Pick(_sprites),
        .position = Heading(Within({0, 360})) * _area * std::sqrt(Within({0, 1})),
        .velocity = Heading(Within(_direction)) * Within(_speed),
        .age = 0,
        .lifetime = Within(_lifetime),
        .size = Within(_size),
        .angle = _spin == Vec2(0) ? 0 : Within({0, 360}),
        .spin = Within(_spin),
    });
}

void ParticleSystem::Update() {
    const float delta = Time::delta();
    if (_emitting) {
        _time += delta;
        // Carries the fraction over to later frames. At 0.6 particles a frame, the first frame
        // emits none and the second one, leaving 0.2.
        for (_owed += rate * delta; _owed >= 1; --_owed)
            Emit();
        // Checked after emitting, so a system with no duration and no loop still emits for one
        // update.
        _emitting = loop || _time < duration;
    }

    for (Particle& particle : _particles) {
        particle.age += delta;
        particle.velocity.y -= _gravity * delta;
        // The floor of 0 matters in long frames: a drag of 5 over 0.3 seconds would give -0.5 and
        // turn the particle round.
        particle.velocity *= std::max(0.f, 1 - _drag * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    const auto stillPlays = [](const Ref<ParticleSystem>& system) { return system->playing(); };
    // `_played` keeps a system that has not begun yet from destroying its object. Expired
    // particles are already gone here, so the last one's end counts in the same frame.
    if (_removeWhenDone && _played && !playing() &&
        std::ranges::none_of(object().GetAllInChildren<ParticleSystem>(), stillPlays))
        object().Destroy();
}

void ParticleSystem::Draw(DrawList& list, const Affine& toScreen) const {
    for (const Particle& particle : _particles) {
        const float t = Saturate(particle.age / particle.lifetime);
        // With four sprites, 0.6 of a life shows index 2; at exactly 1 the product is 4, which the
        // minimum brings back to 3.
        const size_t frame = std::min(static_cast<size_t>(t * _sprites.size()), _sprites.size() - 1);
        Color color = Mix(_color, _endColor.value_or(_color), t);
        // With the default fade, 0.8 of a life leaves half of the alpha.
        color.a *= Ramp(t, _fade.x) * Ramp(1 - t, _fade.y);
        const Vec2 size(particle.size * glm::mix(1.f, _growth, t));
        DrawSprite(list, _animate ? *_sprites[frame] : *particle.sprite,
                   toScreen * Affine::Of(particle.position, size, particle.angle), color, _additive);
    }
}

} // namespace Engine
