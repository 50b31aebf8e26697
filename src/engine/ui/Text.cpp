/*
 * Shapes a string into layouts measured in ems, picks the one that fits the box and draws it.
 * Three layouts are cached: the natural one without a width limit, the one last wrapped, and the
 * one last fitted. Measuring uses the first two at the full font size; FitInto may shrink the
 * text, and Draw, fittedSize and overflows rely on its result. Changes to the string, size,
 * wrapping or language go through Reshape, which drops all three and invalidates the widget.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Fields.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Translations.h"

namespace Engine {
namespace {

constexpr float smallestShare = 0.6f;
constexpr float shrinkStep = 0.93f;
/// The empty part of a line's height, in ems, which a tight box may cut.
constexpr float leading = 0.25f;
/// In canvas units: boxes are rounded, and a text must still fit the one that it asked for.
constexpr float tolerance = 0.1f;
/// In ems: the narrowest that a row may squeeze a text.
constexpr float narrowest = 2;

bool Fits(const TextLayout& layout, float fontSize, Vec2 box) {
    // The layout's size is in ems, so the font size turns it into canvas units.
    return glm::all(glm::lessThanEqual((layout.size() - Vec2(0, leading)) * fontSize, box + tolerance));
}

/// A text that is shown enlarged is rasterised larger, in steps so that a tween does not do it every frame.
float Magnification(const DrawState& state) {
    constexpr float tolerated = 1.25f;
    const float enlargement = glm::length(state.transform.y) / state.pixelScale;
    // An enlargement of 1.5 gives 2, and one of 3 gives 4.
    return enlargement > 2 * tolerated ? 4 : enlargement > tolerated ? 2 : 1;
}

} // namespace

REGISTER_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    fields.Add("text, literal", _english, _literal);
    fields.Add(FIELDS(_color, _fontSize, _minFontSize, _align, _bold, _wrap));
    fields.Add(FIELDS(verticalAlign, outline, shadow, outlineColor));
}

void Text::OnLoaded() {
    // The literal is used up here, and SetText clears _english, so a literal wins over a text to
    // translate.
    if (_literal)
        SetText(*std::exchange(_literal, std::nullopt));
    Reshape();
}

const std::string& Text::text() const {
    // Translates on demand, when the revision has moved on since the last call. SetTranslated
    // stores -1 to force a fresh lookup.
    if (_english && std::exchange(_languageRevision, Translations::revision()) != Translations::revision())
        _text = Translations::Translate(*_english);
    return _text;
}

void Text::SetText(std::string_view text) {
    // A translated text counts as changed even when the letters are the same, because it must stop
    // following the language.
    const bool changed = _english || text != _text;
    if (!changed)
        return;
    _text = text;
    _english.reset();
    Reshape();
}

void Text::SetTranslated(std::string_view english) {
    if (_english == english)
        return;
    _english = english;
    _languageRevision = -1;
    Reshape();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size)
        Reshape();
}

void Text::SetWrap(bool wrap) {
    if (std::exchange(_wrap, wrap) != wrap)
        Reshape();
}

void Text::OnLanguageChanged() {
    if (_english)
        Reshape();
}

void Text::Reshape() {
    _natural = _wrapped = _fitted = nullptr;
    widget().Invalidate();
}

const std::shared_ptr<const TextLayout>& Text::natural() {
    if (!_natural)
        _natural = std::make_shared<TextLayout>(text(), TextLayout::Options{.bold = _bold});
    return _natural;
}

std::shared_ptr<const TextLayout> Text::Wrapped(float width, float fontSize) {
    // Text that is narrow enough shares the natural layout, which FitInto recognises by its
    // pointer.
    if (!_wrap || natural()->size().x * fontSize <= width + tolerance)
        return natural();
    const float ems = std::max(width / fontSize, 1.f);
    // The limit is in canvas units: at a font size of 30, a change of 0.001 em is 0.03 units,
    // below 0.05, and keeps the cached layout.
    if (!_wrapped || std::abs(ems - _wrappedWidth) * fontSize > tolerance / 2) {
        _wrapped = std::make_shared<TextLayout>(text(), TextLayout::Options{.bold = _bold, .width = ems});
        _wrappedWidth = ems;
    }
    return _wrapped;
}

Rect Text::Area(Vec2 size) const {
    Rect area = widget().Padded(size);
    area.min.x += outline;
    area.max.x -= outline;
    return area;
}

Extent Text::MeasureWidth() {
    // The area left of an empty box is negative by the padding and outline. Padding of 8 and an
    // outline of 2 on both sides give -20, hence a frame of 20.
    const float frame = -Area(Vec2(0)).size().x;
    const float ems = natural()->size().x;
    return {std::min(ems, narrowest) * _fontSize + frame, ems * _fontSize + frame};
}

Extent Text::MeasureHeight(float width) {
    const Vec2 room = Area({width, 0}).size();
    // With a height of 0, room.y is minus the vertical padding, so subtracting it adds the
    // padding.
    const float height = Wrapped(room.x, _fontSize)->size().y * _fontSize - room.y;
    return {height, height};
}

void Text::FitInto(Vec2 box) {
    if (_fitted && box == _fittedBox)
        return;
    _fittedBox = box;
    // A minimum above the font size does not enlarge the text.
    const float smallest = std::min(_fontSize, _minFontSize > 0 ? _minFontSize : _fontSize * smallestShare);

    // A smaller size is better than a broken word, and a broken word better than an ellipsis.
    _fitted = nullptr;
    // Tries sizes from large to small, so the first fit without a split word is the largest one.
    // The first fit with a split word is held in reserve while smaller sizes are tried. From 20
    // with no minimum set, the sizes are 20, 18.6, 17.3 and so on, ending at exactly 12.
    for (float size = _fontSize;; size = std::max(size * shrinkStep, smallest)) {
        const std::shared_ptr<const TextLayout> layout = Wrapped(box.x, size);
        const bool whole = layout == _natural || !layout->splitsWord();
        if (Fits(*layout, size, box) && (whole || !_fitted)) {
            _fitted = layout;
            _fittedSize = size;
            if (whole)
                return;
        }
        if (size <= smallest)
            break;
    }
    if (_fitted)
        return;
    // Nothing fitted, so the text is laid out at the smallest size with as many lines as the box
    // holds. The last line's leading may be cut, as in Fits.
    const int lines = _wrap ? natural()->LinesWithin(box.y / smallest + leading) : 1;
    _fitted = std::make_shared<TextLayout>(text(), TextLayout::Options{_bold, std::max(box.x / smallest, 1.f), lines});
    _fittedSize = smallest;
}

float Text::fittedSize() {
    FitInto(Area(widget().size()).size());
    return _fittedSize;
}

bool Text::overflows() {
    // Must run first, since it fills _fitted and _fittedBox.
    const float size = fittedSize();
    return !text().empty() && (_fitted->ellipsized() || !Fits(*_fitted, size, _fittedBox));
}

bool Text::lacksGlyphs() {
    widget().LayOutNow();
    return natural()->lacksGlyphs();
}

// The share of the free width that goes left of the text; start and end swap sides when mirrored,
// left and right do not.
float Text::alignFraction() const {
    switch (_align) {
    case TextAlign::start: return widget().mirrored() ? 1 : 0;
    case TextAlign::end: return widget().mirrored() ? 0 : 1;
    case TextAlign::left: return 0;
    case TextAlign::right: return 1;
    default: return 0.5f;
    }
}

void Text::Draw(const DrawState& state) {
    const float opacity = Saturate(_color.a) * state.alpha;
    if (text().empty() || opacity <= 0)
        return;
    const Rect area = Area(state.size);
    FitInto(area.size());

    const Vec2 align{alignFraction(), static_cast<float>(verticalAlign) / static_cast<float>(VerticalAlign::bottom)};
    // In an area 200 wide, a text of 120 has 80 to spare, so centring starts it at 40.
    const Vec2 corner = area.min + (area.size() - _fitted->size() * _fittedSize) * align;
    // Outline and shadow shrink along with the letters: an outline of 2 at size 20 becomes 1.5 at
    // size 15.
    const float shrunk = _fittedSize / _fontSize;
    // The colour is passed opaque because its alpha is already part of the opacity given to Draw.
    const TextPicture::Look look{.fontSize = _fittedSize,
                                 .align = align.x,
                                 .color = _color.WithAlpha(1),
                                 .outlineColor = outlineColor,
                                 .outline = outline * shrunk,
                                 .shadow = shadow * shrunk,
                                 .pixelScale = state.pixelScale * Magnification(state)};
    _picture.Draw(state.list, _fitted, look, state.transform * Affine{.origin = corner}, opacity);
}

} // namespace Engine
