#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

class DrawList;

/// How a widget is being drawn; its children inherit it.
struct DrawState {
    DrawList& list;
    /// From the widget's own space to the screen.
    Affine transform;
    Vec2 size{0};
    /// Screen pixels to a canvas unit.
    float pixelScale = 1;
    float alpha = 1;
    float grey = 0;
};

/// A component that gives a widget a look or a behaviour. It brings the `Widget` along.
class Element : public Component {
public:
    Widget& widget() const { return *_widget; }

protected:
    void OnAttach() override;
    void OnLoaded() override { widget().Invalidate(); }

private:
    friend class Canvas;
    friend class Layout;
    friend class WidgetWalker;

    virtual Extent MeasureWidth() { return {}; }
    virtual Extent MeasureHeight(float /*width*/) { return {}; }
    /// Whether, in a stack, the widget keeps its own size in place of filling the parent.
    virtual bool keepsSize() const { return false; }
    virtual void OnArranged(Vec2 /*size*/) {}
    virtual void OnLanguageChanged() {}

    /// Changes how the widget and all inside it are drawn.
    virtual void Prepare(DrawState&) {}
    /// Whether it is drawn before the widget's other elements.
    virtual bool isBackground() const { return false; }
    virtual void Draw(const DrawState&) {}
    virtual void DrawOverChildren(const DrawState&) {}
    virtual bool admitsRaycasts() const { return true; }

    Widget* _widget = nullptr;
};

} // namespace Engine
