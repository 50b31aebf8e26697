#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/world/Drawable.h"

namespace Engine {

/// Throws out short-lived sprites around its object. A pair of numbers is a range to draw from.
class ParticleSystem final : public Drawable {
public:
    /// How many particles `Play` releases at once.
    int burst = 0;
    /// Particles a second, for `duration` seconds or, with `loop`, until `Stop`.
    float rate = 0;
    float duration = 0;
    bool loop = false;

    /// Starts this system and those below it.
    void Play();
    /// Ends their emission; the particles in flight live on.
    void Stop();
    bool playing() const { return _emitting || !_particles.empty(); }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toScreen) const override;

private:
    struct Particle {
        const Sprite* sprite;
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
    };

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void Begin();
    void Emit();

    /// Each particle takes one at random, or with `_animate` runs through all of them in its life.
    std::vector<const Sprite*> _sprites;
    bool _animate = false;
    bool _playOnEnable = true;
    /// Destroys the object once this system and those below it have played out.
    bool _removeWhenDone = false;
    bool _additive = false;
    /// The radii of the ellipse in which particles appear.
    Vec2 _area{0};
    Vec2 _lifetime{1};
    Vec2 _speed{0};
    /// Degrees; 90 is up.
    Vec2 _direction{0, 360};
    Vec2 _size{1};
    /// The size at the end of a life, as a factor.
    float _growth = 1;
    Vec2 _spin{0};
    float _gravity = 0;
    float _drag = 0;
    Color _color;
    std::optional<Color> _endColor;
    /// The shares of a life spent fading in and out.
    Vec2 _fade{0, 0.4f};

    std::vector<Particle> _particles;
    float _time = 0;
    float _owed = 0;
    bool _emitting = false;
    bool _played = false;
};

} // namespace Engine
