#pragma once

#include "game/common/Prelude.h"

namespace Engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
struct Controller;
} // namespace Engine

namespace Velmor::Tarrowind {

class AdjustSortingLayer;

/// The sprites of a building: its figure at each level, the ground under it, and the marks and effects around it.
class BuildingLook final : public Component {
public:
    enum class Works { none, site, scaffold };

    /// The level that it shows, or -1 before the first.
    int levelIndex() const { return _levelIndex; }
    void ShowLevel(int level);
    /// Gives the figure the controllers that hold the level: a grand level has an atlas of its own, which takes no
    /// memory until a building shows it.
    void UseAtlasOf(int level);
    /// Plays a state on the whole figure, from its start.
    void Restart(std::string_view state);
    void SetIdle();
    /// Swaps the figure for another with the same states, such as a ruin.
    void SetController(const Controller* controller);
    /// Shows a wall's spans to the walls behind it.
    void JoinWall(bool left, bool back);
    /// How full a storage is.
    void SetBlend(float blend);

    void ShowWorks(Works works);
    void ShowBoost(bool shown);
    /// Lights a portal's gate by this much, from 0 to 1.
    void ShowProgress(float progress);

    /// Lifts it over its neighbours, on a green or a red base.
    void ShowBaseArea(bool canPlace);
    void HideBaseArea();
    bool baseAreaShown() const;
    void ShowSelection(bool shown);
    /// Rings of these radii, in cells; 0 is none.
    void ShowRanges(float radius, float blindRange);
    void Pulse();

    /// How many pieces `PlayCollectParticle` throws.
    void setParticleBursts(int count);
    void PlayCollectParticle();
    void PlayDamageParticle();

    /// A named point of the figure's top sprite, in the world.
    Vec2 WorldPoint(std::string_view name) const;
    /// The same of its bottom sprite, which never moves. None where it has no such point.
    std::optional<Vec2> BodyPoint(std::string_view name) const;
    Vec2 top() const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Routine LookAround();
    void Tint(Color color);
    /// Shows the sprite on a mark made from this template of buildings/marks, or hides the mark if it is null.
    void ShowMark(Ref<SpriteRenderer>& mark, std::string_view kind, const Sprite* sprite);
    /// The one of its width.
    const Sprite* PlotSprite(std::string_view prefix) const;

    Ref<Object> _figure;
    /// From the bottom up.
    std::vector<Ref<Animator>> _animators;
    Ref<Object> _left;
    Ref<Object> _back;
    Ref<Object> _grassPatch;
    Ref<Object> _boostEffects;
    Ref<SpriteRenderer> _progressBar;
    Ref<ParticleSystem> _collectParticle;
    Ref<ParticleSystem> _damageParticle;
    std::string _kind;
    int _width = 1;
    bool _hasRanges = false;
    /// It changes its "Blend" at random.
    bool _isGloomfiendBuilding = false;

    // Few buildings ever show these, so each is made when it is first needed.
    Ref<SpriteRenderer> _baseArea;
    Ref<SpriteRenderer> _selectEffects;
    Ref<SpriteRenderer> _rangeEffects;
    Ref<SpriteRenderer> _blindRangeEffects;
    Ref<SpriteRenderer> _constructionEffects;

    Ref<AdjustSortingLayer> _sorting;
    int _levelIndex = -1;
    bool _isGrand = false;
    Works _works = Works::none;
    Task _pulse;
};

} // namespace Velmor::Tarrowind
