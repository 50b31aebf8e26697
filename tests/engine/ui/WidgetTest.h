/*
 * Gives the interface tests a running engine and a canvas built from a few lines of XML. Show
 * writes the elements to a template file, instantiates it and steps the engine once; The and Box
 * then look widgets up by name in that canvas, so Show has to come first.
 */
#pragma once

#include "driver/EngineTest.h"
#include "engine/core/Assets.h"
#include "engine/scene/Template.h"
#include "engine/text/Translations.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widgets.h"

#include <fstream>

namespace Engine {

// GoogleTest finds this by the namespace of its argument, so it must stay in the same one as Rect.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

} // namespace Engine

namespace Testing {

/// An engine with the game's parts and styles, on a screen where a canvas unit is a pixel.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() : EngineTest(SourcePath("tests/fixtures/ui")) {}
    // The language is set globally, so a test that ends in Persian would otherwise pass it on to
    // the next.
    ~WidgetTest() override { Engine::Translations::SetLanguage("en"); }

    /// Replaces the canvas with one that holds these elements.
    void Show(std::string_view elements) {
        Destroy(_canvas);
        // A new number for each call keeps one canvas from overwriting the file of another.
        const auto file = _folder.path() / std::to_string(++_files);
        std::ofstream(file.string() + ".xml") << "<Canvas>" << elements << "</Canvas>";
        _canvas = Engine::Template::Load(relative(file, Engine::Assets::Path("templates")).string()).Instantiate();
        game.Step();
    }

    template <class T = Engine::Widget>
    T& The(std::string_view name) {
        // The name and the type must both exist, as the results are dereferenced unchecked.
        return *_canvas->Find(name)->Get<T>();
    }
    Engine::Rect Box(std::string_view name) { return The(name).screenRect(); }
    static Engine::Rect At(float left, float top, float width, float height) {
        return Engine::Rect::FromSize({left, top}, {width, height});
    }

    void Pointer(Engine::PointerEvent::Phase phase, Engine::Vec2 point, int id = Engine::PointerEvent::mouse) {
        // Stepping after each event lets the engine handle it before the next one is posted.
        runtime.Post(Engine::PointerEvent{phase, point, id});
        game.Step();
    }

    Engine::Tracked listener;

private:
    TempFolder _folder;
    int _files = 0;
    Engine::Ref<Engine::Object> _canvas;
};

} // namespace Testing
