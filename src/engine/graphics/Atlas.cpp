/*
 * Reads sprite atlases from JSON and looks up sprites and controllers in them by name.
 * `Sprite::Find` and `Controller::Find` go through `FindInAtlas`, which asks `Atlas::Find` for the
 * atlas; that reads the file on first use and caches the result. The `Find` functions answer null
 * for an unknown name, the `Load` functions throw. A file that exists but cannot be read as an
 * atlas throws in both cases.
 */
#include "engine/graphics/Atlas.h"

#include "engine/Systems.h"
#include "engine/core/PerAssetFolder.h"
#include "engine/graphics/Texture.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::json;

Vec2 ReadPoint(const Json& numbers, size_t first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

// A missing section yields a shared empty object, so callers can loop over optional parts without
// a check. It is static because a reference to it is returned.
const Json& Section(const Json& json, const char* name) {
    static const Json none = Json::object();
    const auto match = json.find(name);
    return match == json.end() ? none : *match;
}

Sprite ReadSprite(const Json& json) {
    Sprite sprite;
    // `rect` is a list of four numbers: the first two give the position, the last two the size.
    sprite.rect = Rect::FromSize(ReadPoint(json.at("rect")), ReadPoint(json.at("rect"), 2));
    // Without a pivot the middle is taken: (16, 24) for a sprite of 32 by 48.
    sprite.pivot = json.contains("pivot") ? ReadPoint(json["pivot"]) : sprite.rect.size() * 0.5f;
    if (const Json& border = Section(json, "border"); !border.empty())
        sprite.border = {border.at(0), border.at(1), border.at(2), border.at(3)};
    for (const auto& [name, point] : Section(json, "points").items())
        sprite.points.emplace_back(name, ReadPoint(point));
    return sprite;
}

Controller ReadController(const Json& json, const Atlas& atlas) {
    Controller controller;
    controller.defaultState = json.value("default", "");
    for (const auto& [name, state] : json.at("states").items()) {
        Clip& clip = controller.states[name];
        // The fallbacks are the defaults of the fresh clip, read before the assignment replaces
        // it.
        clip = {name,
                {},
                state.value("fps", clip.fps),
                state.value("loop", clip.loop),
                state.value("flip", clip.flip),
                state.value("parameter", "")};
        // Frames point into the atlas's own map, whose elements do not move, so the sprites must
        // be read before the controllers. An unknown sprite name throws.
        for (const Json& frame : state.at("frames"))
            clip.frames.push_back(&atlas.sprites.at(frame.get<std::string>()));
    }
    return controller;
}

std::unique_ptr<Atlas> ReadAtlas(std::string_view name) {
    const std::string file = fmt::format("sprites/{}.json", name);
    const auto text = Assets::Read(file);
    // Only a file that cannot be read counts as "no such atlas". Errors further down are thrown
    // again with the file's name in front.
    if (!text)
        return nullptr;
    try {
        const Json json = Json::parse(*text);
        auto atlas = std::make_unique<Atlas>();
        atlas->texture = Texture::FromPng(Assets::Path(file).replace_extension(".png"));
        for (const auto& [spriteName, entry] : json.at("sprites").items()) {
            Sprite& sprite = atlas->sprites[spriteName] = ReadSprite(entry);
            sprite.name = fmt::format("{}/{}", name, spriteName);
            sprite.texture = atlas->texture;
            sprite.pixelsPerUnit = json.at("pixelsPerUnit");
        }
        for (const auto& [controllerName, entry] : Section(json, "controllers").items())
            atlas->controllers[controllerName] = ReadController(entry, *atlas);
        return atlas;
    } catch (const std::exception& failure) {
        throw LoadError(fmt::format("{}: {}", file, failure.what()));
    }
}

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view name) {
    const auto match = map.find(name);
    return match == map.end() ? nullptr : &match->second;
}

template <class Map>
const typename Map::mapped_type* FindInAtlas(Map Atlas::*members, std::string_view name) {
    // The last slash divides the name, so atlases can lie in folders: "ui/icons/coin" is "coin" in
    // the atlas "ui/icons". A name without a slash finds nothing.
    const size_t slash = name.rfind('/');
    const Atlas* atlas = slash == std::string_view::npos ? nullptr : Atlas::Find(name.substr(0, slash));
    return atlas ? Lookup(atlas->*members, name.substr(slash + 1)) : nullptr;
}

template <class T>
const T* Required(const T* found, std::string_view kind, std::string_view name) {
    if (!found)
        throw LoadError(fmt::format("there is no {} \"{}\"", kind, name));
    return found;
}

} // namespace

const Atlas* Atlas::Find(std::string_view name) {
    static PerAssetFolder<std::map<std::string, std::unique_ptr<Atlas>, std::less<>>> caches;
    auto& cache = caches.current();
    auto known = cache.find(name);
    if (known == cache.end())
        known = cache.emplace(name, ReadAtlas(name)).first;
    return known->second.get();
}

void Atlas::Preload(std::string_view nameOrFolder) {
    if (!Window::visible())
        return;
    Window& window = *Runtime::current().systems().window;
    // The name may fit an atlas, a folder or both, so both are tried. For a folder that does not
    // exist, the error code turns the loop below into an empty one.
    if (const Atlas* atlas = Find(nameOrFolder))
        window.Preload(*atlas->texture);

    const std::filesystem::path sprites = Assets::Path("sprites");
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sprites / nameOrFolder, noFolder))
        if (entry.path().extension() == ".json")
            window.Preload(*Find(entry.path().lexically_relative(sprites).replace_extension().string())->texture);
}

const Sprite* Sprite::Find(std::string_view name) {
    return FindInAtlas(&Atlas::sprites, name);
}

const Sprite* Sprite::Load(std::string_view name) {
    return Required(Find(name), "sprite", name);
}

std::optional<Vec2> Sprite::Point(std::string_view pointName) const {
    for (const auto& [key, offset] : points)
        if (key == pointName)
            return Vec2(offset.x, -offset.y) / pixelsPerUnit;
    return std::nullopt;
}

const Controller* Controller::Find(std::string_view name) {
    return FindInAtlas(&Atlas::controllers, name);
}

const Controller* Controller::Load(std::string_view name) {
    return Required(Find(name), "controller", name);
}

const Clip* Controller::State(std::string_view name) const {
    return Lookup(states, name);
}

void Parse(std::string_view text, const Sprite*& value) {
    // An empty text stands for no sprite, while an unknown name throws in `Load`.
    value = text.empty() ? nullptr : Sprite::Load(text);
}

void Parse(std::string_view text, const Controller*& value) {
    value = text.empty() ? nullptr : Controller::Load(text);
}

} // namespace Engine
