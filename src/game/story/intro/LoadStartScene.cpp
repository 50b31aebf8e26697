#include "engine/graphics/Display.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {
namespace {

/// The only way out of the intro, which it takes at once for a player who has seen it.
class LoadStartScene final : public Component {
    static constexpr char videoPlayed[] = "VideoPlayed";

    void Describe(Fields& fields) override {
        fields.Add(FIELDS(_loadingScreen));
        fields.Action("SkipIntro", this, &LoadStartScene::SkipIntro);
    }

    void Start() override {
        Display::AllowSleep(false);
        if (Settings::GetInt(videoPlayed) == 1)
            SkipIntro();
    }

    void SkipIntro() {
        _loadingScreen->SetActive(true);
        Scenes::Load("Start");
        Settings::SetInt(videoPlayed, 1);
    }

    Ref<Object> _loadingScreen;
};

REGISTER_COMPONENT(LoadStartScene);

} // namespace
} // namespace Velmor::Tarrowind
