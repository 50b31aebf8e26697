/*
 * Applies one layout rule to a widget when it starts and then disables itself, so later changes of
 * the screen are not followed unless the `Apply` action is called.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "game/common/Tools.h"

namespace Velmor::Tarrowind {
namespace {

/// Sizes and places a widget once, in fractions of the screen's height, or makes it square.
class UI_RectResizer final : public Component {
public:
    enum class Type { sizeOverride, matchWidthWithHeight, matchHeightWithWidth };
    BOOST_DESCRIBE_NESTED_ENUM(Type, sizeOverride, matchWidthWithHeight, matchHeightWithWidth)

private:
    void Describe(Fields& fields) override {
        fields.Add(FIELDS(_action, _width, _height, _offset, _offsetX, _offsetY));
        fields.Optional(FIELDS(_rect));
        fields.Action("Apply", this, &UI_RectResizer::Apply);
    }

    void Start() override {
        Apply();
        SetEnabled(false);
    }

    void Apply() {
        // Without a widget set in the scene, it works on the one of its own object.
        if (!_rect)
            _rect = object().Get<Widget>();
        const Vec2 size = _rect->size();
        if (_action != Type::sizeOverride) {
            // One side is copied to the other: a widget of 200 by 80 becomes 80 by 80 when the
            // width follows the height.
            _rect->SetSize(Vec2(_action == Type::matchWidthWithHeight ? size.y : size.x));
            return;
        }

        // Dividing by the canvas scale turns pixels into canvas units. A height of 1080 pixels at
        // scale 2 gives 540, so a width of 0.1 becomes 54.
        const float screenHeight = static_cast<float>(Tools::GetCurrentResolutionEditor().y) /
                                   _rect->object().GetInParents<Canvas>()->pixelScale();
        _rect->SetSize({_width > 0 ? _width * screenHeight : size.x, _height > 0 ? _height * screenHeight : size.y});
        // The horizontal offset is a fraction of the height too, so the placement keeps its
        // proportions on a wider screen.
        if (_offset)
            _rect->object().position = Vec2(_offsetX, _offsetY) * screenHeight;
    }

    Type _action = Type::sizeOverride;
    /// A length of 0 stays as it is.
    float _width = 0.1f;
    float _height = 0.1f;
    bool _offset = true;
    float _offsetX = 0;
    float _offsetY = 0;
    Ref<Widget> _rect;
};

REGISTER_COMPONENT(UI_RectResizer);

} // namespace
} // namespace Velmor::Tarrowind
