/*
 * Draws a building: its animated figure, the marks on its plot and its effects. The front animator
 * is the body and the back one the head; with a single animator both are the same, and the list
 * must not be empty. Marks are made when first needed and afterwards only change their sprite or
 * hide. The level and the works state are remembered, so that a repeated call does not restart
 * anything. The draw layer follows from the level and from whether the base area shows.
 */
#include "game/world/building/BuildingLook.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/flow/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "game/common/AssetsBank.h"
#include "game/world/DrawLayer.h"
#include "game/world/building/AdjustSortingLayer.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(BuildingLook);

namespace {

/// A building hides most of its red base, so it blushes too.
constexpr Color refusedTint{1, 0.4f, 0.35f, 0.85f};
constexpr float pulseScale = 1.1f;
constexpr float pulseSeconds = 0.1f;
constexpr float breathScale = 1.06f;
constexpr float breathSeconds = 0.6f;
constexpr float shortestGlance = 5;
constexpr float longestGlance = 15;

void ShowIfPresent(const Ref<Object>& part, bool shown) {
    if (part)
        part->SetActive(shown);
}

} // namespace

void BuildingLook::Describe(Fields& fields) {
    fields.Add(FIELDS(_figure, _animators, _kind, _width, _hasRanges, _isGloomfiendBuilding));
    // These may be missing and are tested before use; the fields above are used untested.
    fields.Optional(FIELDS(_left, _back, _grassPatch, _boostEffects, _progressBar, _collectParticle, _damageParticle));
}

void BuildingLook::OnCreate() {
    _sorting = object().Get<AdjustSortingLayer>();
    if (_isGloomfiendBuilding)
        Run(LookAround());
}

Routine BuildingLook::LookAround() {
    while (true) {
        // Waits 5 to 15 seconds before each turn; without the wait the loop would never give way
        // to the rest of the game.
        co_await Seconds(Random::Range(shortestGlance, longestGlance));
        SetBlend(Random::Range(0.f, 1.f));
    }
}

void BuildingLook::ShowLevel(int level) {
    // Stores the new level and compares the old one in a single step. An unchanged level returns
    // here, so that the running animation is not restarted.
    if (std::exchange(_levelIndex, level) == level)
        return;
    // The controllers must be in place before SetIdle, which restarts a state in them, such as
    // "Level_7" for level 7.
    UseAtlasOf(level);
    SetIdle();
    _sorting->Adjust(_levelIndex, baseAreaShown());
}

// With the kind "mill", level 9 looks for "grand/mill_9". If it exists, its controllers are
// loaded; if not, the ordinary ones are loaded only when the former level was grand, and otherwise
// stay as they are.
void BuildingLook::UseAtlasOf(int level) {
    const std::string grand = fmt::format("grand/{}_{}", _kind, level);
    const bool wasGrand = std::exchange(_isGrand, Atlas::Find(grand) != nullptr);
    if (!_isGrand && !wasGrand)
        return;
    const std::string atlas = _isGrand ? grand : "buildings/" + _kind;
    _animators.front()->SetController(Controller::Load(atlas + "/body"));
    _animators.back()->SetController(Controller::Load(atlas + "/head"));
}

void BuildingLook::Restart(std::string_view state) {
    for (const Ref<Animator>& animator : _animators)
        animator->Restart(state);
}

void BuildingLook::SetIdle() {
    Restart(fmt::format("Level_{}", _levelIndex));
}

// One controller takes over the whole figure: the front animator plays it and the others are
// hidden.
void BuildingLook::SetController(const Controller* controller) {
    for (const Ref<Animator>& animator : _animators)
        SetActive(animator, animator == _animators.front());
    _animators.front()->SetController(controller);
}

void BuildingLook::JoinWall(bool left, bool back) {
    ShowIfPresent(_left, left);
    ShowIfPresent(_back, back);
}

void BuildingLook::SetBlend(float blend) {
    _animators.back()->SetParameter("Blend", blend);
}

// For a width of 3, "works/site" gives "plots/works/site_3". A sprite that is not found is null,
// which ShowMark takes as a request to hide.
const Sprite* BuildingLook::PlotSprite(std::string_view prefix) const {
    return Sprite::Find(fmt::format("plots/{}_{}", prefix, _width));
}

// The first sprite creates the mark as a child of the building. A null sprite hides it but keeps
// it for the next use, and does nothing if it was never made.
void BuildingLook::ShowMark(Ref<SpriteRenderer>& mark, std::string_view kind, const Sprite* sprite) {
    if (!mark && sprite)
        mark = Template::Load(fmt::format("buildings/marks/{}", kind)).Instantiate<SpriteRenderer>(&object());
    if (mark) {
        mark->sprite = sprite;
        SetActive(mark, sprite != nullptr);
    }
}

void BuildingLook::ShowWorks(Works works) {
    if (std::exchange(_works, works) == works)
        return;
    // A site hides the figure altogether, while a scaffold leaves it visible with its animators
    // stopped.
    _figure->SetActive(works != Works::site);
    for (const Ref<Animator>& animator : _animators)
        animator->SetEnabled(works == Works::none);
    ShowMark(_constructionEffects, "Works",
             works == Works::none ? nullptr : PlotSprite(works == Works::site ? "works/site" : "works/scaffold"));
}

void BuildingLook::ShowBoost(bool shown) {
    ShowIfPresent(_boostEffects, shown);
}

void BuildingLook::ShowProgress(float progress) {
    // Progress is shown as opacity and held between 0 and 1, so 1.4 shows as 1.
    if (_progressBar)
        _progressBar->SetAlpha(Saturate(progress));
}

void BuildingLook::ShowBaseArea(bool canPlace) {
    ShowMark(_baseArea, "Marking", canPlace ? AssetsBank::greenBase(_width) : AssetsBank::redBase(_width));
    // The mark is still null if no base sprite was found when it was first asked for.
    if (_baseArea)
        _baseArea->layer = DrawLayer::flying;
    Tint(canPlace ? Colors::white : refusedTint);
    ShowIfPresent(_grassPatch, false);
    _sorting->Adjust(_levelIndex, true);
}

// Takes back all that ShowBaseArea sets: the mark, the tint, the hidden grass and the lifted
// layer.
void BuildingLook::HideBaseArea() {
    ShowMark(_baseArea, "Marking", nullptr);
    Tint(Colors::white);
    ShowIfPresent(_grassPatch, true);
    _sorting->Adjust(_levelIndex, false);
}

void BuildingLook::Tint(Color color) {
    for (const Ref<Animator>& animator : _animators)
        animator->object().Get<SpriteRenderer>()->color = color;
}

bool BuildingLook::baseAreaShown() const {
    return _baseArea && _baseArea->object().activeSelf();
}

void BuildingLook::ShowSelection(bool shown) {
    ShowMark(_selectEffects, "Marking", shown ? PlotSprite("bases/select") : nullptr);
    if (!_selectEffects)
        return;
    Object& arrows = _selectEffects->object();
    // The breathing never ends by itself. It is stopped and the scale reset, or the next one would
    // start from a size in mid-breath.
    Tween::Kill(arrows);
    arrows.scale = Vec2(1);
    if (shown)
        tweens().Scale(arrows, breathScale, breathSeconds).SetEase(Ease::InOutSine).Yoyo(Tween::forever);
}

void BuildingLook::ShowRanges(float radius, float blindRange) {
    const auto show = [this](Ref<SpriteRenderer>& ring, std::string_view sprite, float cells) {
        ShowMark(ring, "Marking", cells > 0 ? Sprite::Load(sprite) : nullptr);
        // The scale equals the radius in cells, so a radius of 4 draws the ring at scale 4.
        if (ring)
            ring->object().scale = Vec2(cells);
    };
    show(_rangeEffects, "plots/rings/range", _hasRanges ? radius : 0);
    show(_blindRangeEffects, "plots/rings/blind", _hasRanges ? blindRange : 0);
}

void BuildingLook::Pulse() {
    // A pulse cut short at 1.05 would leave the figure enlarged, and the next would start from
    // there; so the old one is cancelled and the scale set back to 1.
    _pulse.Cancel();
    _figure->scale = Vec2(1);
    _pulse = tweens().Scale(*_figure, pulseScale, pulseSeconds).Yoyo(2);
}

void BuildingLook::setParticleBursts(int count) {
    if (_collectParticle)
        _collectParticle->burst = count;
}

void BuildingLook::PlayCollectParticle() {
    if (!_collectParticle)
        return;
    // Activated before Play, as the particle's object may still be inactive.
    SetActive(_collectParticle, true);
    _collectParticle->Play();
}

void BuildingLook::PlayDamageParticle() {
    if (!_damageParticle)
        return;
    SetActive(_damageParticle, true);
    _damageParticle->Play();
}

Vec2 BuildingLook::WorldPoint(std::string_view name) const {
    return _animators.back()->object().Get<SpriteRenderer>()->WorldPoint(name);
}

// The sprite's point is an offset from the building's world position. The answer is empty if the
// body has no sprite or the sprite has no point of that name.
std::optional<Vec2> BuildingLook::BodyPoint(std::string_view name) const {
    const Sprite* body = _animators.front()->object().Get<SpriteRenderer>()->sprite;
    const auto point = body ? body->Point(name) : std::nullopt;
    return point ? std::optional(object().worldPosition() + *point) : std::nullopt;
}

Vec2 BuildingLook::top() const {
    // Without a "top" point the object's own position serves, so that Building::shootTarget still
    // gets a target.
    return BodyPoint("top").value_or(object().worldPosition());
}

} // namespace Velmor::Tarrowind
