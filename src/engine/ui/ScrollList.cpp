/*
 * Keeps a position between zero and a range and stores it as the widget's scroll offset.
 * OnArranged sets the range from the content's size and clamps the position again, so callers that
 * need a current range lay out first. PointerRouter feeds in drags and wheel notches. A drag moves
 * the list at once, while Update measures its speed; after the release Update glides on with that
 * speed, and it also eases through what the wheel has asked for.
 */
#include "engine/ui/ScrollList.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/SpriteShapes.h"

namespace Engine {
namespace {

constexpr float unitsPerNotch = 90;
/// Rates of exponential approach, per second.
constexpr float wheelRate = 22;
constexpr float friction = 3.5f;
constexpr float velocitySmoothing = 25;
/// Units a second.
constexpr float restingSpeed = 12;
constexpr float glidingSpeed = 200;
/// Less than this is rounding, or not worth a scroll hint.
constexpr float leastRange = 1;

// The share of a remaining distance to cover in this frame. The exponential makes two short frames
// cover as much as one long one. At a rate of 22, a frame of 1/60 s gives about 0.31.
float Approach(float rate) {
    return 1 - std::exp(-rate * Time::unscaledDelta());
}

} // namespace

REGISTER_COMPONENT(ScrollList);

void ScrollList::Describe(Fields& fields) {
    fields.Add(FIELDS(_axis, _thumbSprite, interactable));
}

void ScrollList::OnAttach() {
    Element::OnAttach();
    widget().blocksTaps = true;
    widget().clip = true;
}

void ScrollList::OnLoaded() {
    widget()._scrolls = {_axis != ScrollAxis::vertical, _axis != ScrollAxis::horizontal};
    Flow& flow = widget().EditArrangement().flow;
    if (flow == Flow::stack && _axis != ScrollAxis::both)
        flow = _axis == ScrollAxis::vertical ? Flow::column : Flow::row;
}

void ScrollList::OnArranged(Vec2 size) {
    _range = widget()._contentSize - size;
    // Turns anything below leastRange into 0, including the negative difference of content smaller
    // than its box, which would otherwise put the upper bound of the clamp in MoveTo below the
    // lower one.
    _range *= glm::step(leastRange, _range);
    MoveTo(_position);
}

void ScrollList::OnDisable() {
    _velocity = _wheeled = _dragged = Vec2(0);
}

Vec2 ScrollList::position() {
    widget().LayOutNow();
    return _position;
}

Vec2 ScrollList::range() {
    widget().LayOutNow();
    return _range;
}

bool ScrollList::atEnd() {
    widget().LayOutNow();
    return glm::distance(_position, _range) < leastRange;
}

void ScrollList::SetPosition(Vec2 position) {
    widget().LayOutNow();
    _velocity = _wheeled = Vec2(0);
    MoveTo(position);
}

void ScrollList::MoveTo(Vec2 position) {
    _position = glm::clamp(position, Vec2(0), _range);
    // The position counts from the reading start, the offset from the left. Mirrored, with a range
    // of 500, position 0 becomes offset 500.
    widget()._scrollOffset = {widget().mirrored() ? _range.x - _position.x : _position.x, _position.y};
}

Rect ScrollList::ContentRect(Widget& item) {
    const Affine toList = widget().toScreen().Inverse() * item.toScreen();
    Rect rect = toList.Bounds({Vec2(0), item.size()});
    if (widget().mirrored())
        rect = Rect::FromSize({widget().size().x - rect.max.x, rect.min.y}, rect.size());
    // The item's place on screen already includes the scrolling; adding the position takes it out
    // again.
    return {rect.min + _position, rect.max + _position};
}

void ScrollList::Reveal(Widget& item) {
    const Rect rect = ContentRect(item);
    // The inner max brings the item's end into view, and the outer min then keeps its start
    // visible, which wins when the item is longer than the list. In a list 400 high at position 0,
    // an item from 500 to 600 gives 200.
    SetPosition(glm::min(glm::max(_position, rect.max - widget().size()), rect.min));
}

void ScrollList::CenterOn(Widget& item) {
    SetPosition(ContentRect(item).center() - widget().size() / 2.f);
}

bool ScrollList::Follows(Vec2 motion) {
    // Equal components count as vertical.
    const int axis = std::abs(motion.x) > std::abs(motion.y) ? 0 : 1;
    return interactable && running() && range()[axis] > 0;
}

bool ScrollList::gliding() const {
    return glm::length(_velocity) > glidingSpeed;
}

void ScrollList::Grab() {
    _held = true;
    _velocity = _wheeled = _dragged = Vec2(0);
}

void ScrollList::Drag(Vec2 motion) {
    const Affine toLocal = widget().toScreen().Inverse();
    // The difference of two transformed points drops the translation and leaves the motion in
    // local units. It is reversed because the content follows the pointer while the position runs
    // against it.
    Vec2 step = toLocal * Vec2(0) - toLocal * motion;
    if (widget().mirrored())
        step.x = -step.x;
    const Vec2 before = _position;
    MoveTo(_position + step);
    // Counts the distance really moved, so pulling against an end builds up no speed.
    _dragged += _position - before;
}

void ScrollList::Wheel(Vec2 notches) {
    Vec2 step = Vec2(widget().mirrored() ? -notches.x : notches.x, -notches.y) * unitsPerNotch;
    // Without vertical room, an ordinary wheel scrolls sideways.
    if (range().y == 0)
        step.x += step.y;
    _velocity = Vec2(0);
    // Clamps where the travel would end, not the step, so notches past an end do not pile up. At
    // position 80 of 100, a step of 90 leaves 20.
    _wheeled = glm::clamp(_position + _wheeled + step, Vec2(0), _range) - _position;
}

void ScrollList::Update() {
    const float seconds = Time::unscaledDelta();
    if (_held) {
        // A frame without duration would divide by zero; its drag is kept for the next one.
        if (seconds > 0)
            _velocity = glm::mix(_velocity, std::exchange(_dragged, Vec2(0)) / seconds, Approach(velocitySmoothing));
        return;
    }
    if (_velocity == Vec2(0) && _wheeled == Vec2(0))
        return;

    // An exponential approach never arrives, so the last bit is taken in one go.
    const Vec2 turn = glm::length(_wheeled) < leastRange ? _wheeled : _wheeled * Approach(wheelRate);
    _wheeled -= turn;
    const Vec2 before = _position;
    MoveTo(_position + turn + _velocity * seconds);
    _velocity *= 1 - Approach(friction);
    // An unchanged position means that the glide has met an end.
    if (_position == before || glm::length(_velocity) < restingSpeed)
        _velocity = Vec2(0);
}

void ScrollList::DrawOverChildren(const DrawState& state) {
    if (!_thumbSprite)
        return;
    constexpr float thickness = 6, shortest = 32, distance = 2, opacity = 0.85f;
    for (const int axis : {0, 1}) {
        if (_range[axis] <= 0)
            continue;
        const float track = state.size[axis];
        // The thumb is to the track as the box is to the content. A track of 400 with a range of
        // 400 gives a thumb of 200, and an offset of 200 starts it at 100.
        const float length = std::max(track * track / (track + _range[axis]), shortest);
        const float start = (track - length) * widget()._scrollOffset[axis] / _range[axis];
        // It runs just outside the box, so that it covers no row and the rows need not make room.
        const float side = axis == 1 && widget().mirrored() ? -distance - thickness : state.size[1 - axis] + distance;
        // The sprite stands upright, so a sideways thumb is drawn with the axes swapped.
        const Affine turn = axis == 1 ? Affine() : Affine{.x = {0, 1}, .y = {1, 0}};
        const SpriteShapes shapes{
            state.list, state.transform * turn, _thumbSprite, {Colors::white.WithAlpha(state.alpha * opacity)}};
        shapes.Sliced(Rect::FromSize({side, start}, {thickness, length}));
    }
}

} // namespace Engine
