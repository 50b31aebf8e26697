#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/world/Camera.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// Shows each of its templates for a moment behind the loading overlay, so that their pictures are on the graphics
/// card before play needs them.
class AssetsPreloader final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add(FIELDS(_assets)); }

private:
    static constexpr float secondsShown = 1;

    void Start() override {
        if (const auto camera = Camera::main())
            object().SetWorldPosition(camera->object().worldPosition());
        for (const Template& asset : _assets)
            if (asset)
                asset.Instantiate(&object());
        After(secondsShown, [this] { object().Destroy(); });
    }

    std::vector<Template> _assets;
};

REGISTER_COMPONENT(AssetsPreloader);

} // namespace Velmor::Tarrowind
