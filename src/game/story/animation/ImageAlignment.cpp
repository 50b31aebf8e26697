#include "engine/scene/Fields.h"
#include "engine/ui/Widget.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {
namespace {

/// Keeps one image directly to the right of another. Both share an anchor and a pivot.
class ImageAlignment final : public Component {
    void Describe(Fields& fields) override {
        fields.Add(FIELDS(_image1Rect, _image2Rect));
        fields.Action("AlignImagesHorizontally", this, &ImageAlignment::AlignImagesHorizontally);
    }

    void Start() override { AlignImagesHorizontally(); }
    // Late, so that no seam opens in a frame in which the first image has moved.
    void LateUpdate() override { AlignImagesHorizontally(); }

    void AlignImagesHorizontally() {
        _image2Rect->object().position.x = _image1Rect->object().position.x + _image1Rect->size().x;
    }

    Ref<Widget> _image1Rect;
    Ref<Widget> _image2Rect;
};

REGISTER_COMPONENT(ImageAlignment);

} // namespace
} // namespace Velmor::Tarrowind
