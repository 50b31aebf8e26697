/*
 * Puts the values of one message into the elements of a prepared panel, matching each list to its
 * elements by position.
 */
#include "game/common/MessageLayout.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(MessageLayout);

namespace {

// The shorter list sets the end: with two elements and one value, only the first element is
// touched. A null element is skipped but still uses up its value.
void ForEachPair(const auto& elements, const auto& values, auto assign) {
    for (size_t i = 0; i < std::min(elements.size(), values.size()); ++i)
        if (elements[i])
            assign(*elements[i], values[i]);
}

// Sets the active state both ways, so a text hidden by an earlier empty value comes back with the
// next one.
void Write(Text& element, const std::string& value) {
    element.SetText(value);
    element.object().SetActive(!value.empty());
}

} // namespace

void MessageLayout::Describe(Fields& fields) {
    fields.Add(FIELDS(texts, inputs, images, buttons));
}

void MessageLayout::Fill(std::span<const std::string> wording, std::span<const std::string> labels,
                         std::span<const Sprite* const> sprites, std::span<const std::string> placeholders) {
    ForEachPair(texts, wording, Write);
    ForEachPair(buttons, labels, [](Button& button, const std::string& label) {
        if (const auto first = button.object().GetInChildren<Text>())
            Write(*first, label);
    });
    ForEachPair(images, sprites, std::mem_fn(&Image::SetSprite));
    ForEachPair(inputs, placeholders, std::mem_fn(&InputField::SetPlaceholder));
}

} // namespace Velmor::Tarrowind
