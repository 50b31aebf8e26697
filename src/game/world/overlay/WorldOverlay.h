#pragma once

#include "engine/scene/Template.h"
#include "game/common/Amounts.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class UI_Bar;
class UI_Button;
class UI_CollectText;

/// Makes and holds the bars and buttons that float over the home base. It is hidden along with the main screen.
class WorldOverlay final : public Component {
public:
    static Ref<WorldOverlay> instance() { return _instance; }

    /// A hidden bar for a construction or another countdown. The caller destroys it.
    static Ref<UI_Bar> CreateBar();
    /// Hidden too.
    static Ref<UI_Button> CreateCollectButton(ResourceKind resource);
    static Ref<UI_CollectText> CreateCollectText();

    /// Puts the pivot of a widget, under any canvas, on a point of the world. Call it in `LateUpdate`, once the camera
    /// has moved.
    static void Anchor(Object& widget, Vec2 world);
    /// Scales a widget to this share of the screen's height when zoomed out, and up from there as the camera zooms in.
    static void SizeByZoom(Object& widget, float height);

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override { _instance = this; }

    static inline Ref<WorldOverlay> _instance;

    Template _barBuild;
    Template _textCollect;
    /// For gold, power and wood.
    std::vector<Template> _collectButtons;
};

} // namespace Velmor::Tarrowind
