#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/text/TextPicture.h"
#include "engine/ui/Element.h"

namespace Engine {

/// `start` and `end` swap sides in right-to-left languages; `left` and `right` stay.
BOOST_DEFINE_ENUM_CLASS(TextAlign, start, center, end, left, right)
BOOST_DEFINE_ENUM_CLASS(VerticalAlign, top, middle, bottom)

/// Shows a text, never as markup. It asks for the room that it needs; given less, it wraps (if allowed), then shrinks,
/// and at last ends in an ellipsis.
class Text final : public Element, public Fadeable {
public:
    /// What is shown.
    const std::string& text() const;
    /// Shows the text as it stands. Setting the same text again costs nothing.
    void SetText(std::string_view text);
    /// Shows the translation of an English text, as the `text` attribute does.
    void SetTranslated(std::string_view english);

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float alpha() const override { return _color.a; }
    void SetAlpha(float alpha) override { _color.a = alpha; }

    float fontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAlign align() const { return _align; }
    void SetAlign(TextAlign align) { _align = align; }
    void SetWrap(bool wrap);

    VerticalAlign verticalAlign = VerticalAlign::middle;
    /// The width of the outline, and how far its colour drops below the letters.
    float outline = 0;
    float shadow = 0;
    Color outlineColor = Colors::black;

    /// The font size after shrinking.
    float fittedSize();
    /// Whether it does not fit its box even at its smallest.
    bool overflows();
    bool lacksGlyphs();

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
    void OnLanguageChanged() override;
    Extent MeasureWidth() override;
    Extent MeasureHeight(float width) override;
    void Draw(const DrawState& state) override;

    void Reshape();
    const std::shared_ptr<const TextLayout>& natural();
    std::shared_ptr<const TextLayout> Wrapped(float width, float fontSize);
    /// The part of a box of this size that the letters may take.
    Rect Area(Vec2 size) const;
    void FitInto(Vec2 box);
    float alignFraction() const;

    /// The English text, while it is to be translated.
    std::optional<std::string> _english;
    std::optional<std::string> _literal;
    mutable std::string _text;
    mutable int _languageRevision = -1;
    Color _color;
    float _fontSize = 22;
    float _minFontSize = automatic;
    TextAlign _align = TextAlign::center;
    bool _bold = true;
    bool _wrap = false;

    std::shared_ptr<const TextLayout> _natural;
    std::shared_ptr<const TextLayout> _wrapped;
    float _wrappedWidth = 0;
    std::shared_ptr<const TextLayout> _fitted;
    Vec2 _fittedBox{0};
    float _fittedSize = 0;
    TextPicture _picture;
};

} // namespace Engine
