#pragma once

#include "engine/graphics/Sprite.h"

#include <map>

namespace Engine {

/// One state of an animator.
struct Clip {
    std::string name;
    std::vector<const Sprite*> frames;
    float fps = 12;
    bool loop = true;
    bool flip = false;
    /// When set, this parameter (0 to 1) picks the frame in place of time.
    std::string parameter;

    float length() const { return static_cast<float>(frames.size()) / fps; }
};

/// An animator's named states. Named "<atlas>/<name>" and passed as `const Controller*`, like a sprite.
struct Controller {
    static const Controller* Load(std::string_view name);
    static const Controller* Find(std::string_view name);

    const Clip* State(std::string_view name) const;

    std::map<std::string, Clip, std::less<>> states;
    std::string defaultState;
};

void Parse(std::string_view text, const Controller*& value);

/// assets/sprites/<name>.json and its picture, read on first use.
struct Atlas {
    /// Null when there is no such atlas.
    static const Atlas* Find(std::string_view name);
    /// Starts decoding the pictures of this atlas, or of all those in this folder, so that their first frame on screen
    /// does not stall. Does nothing without a window.
    static void Preload(std::string_view nameOrFolder);

    std::shared_ptr<Texture> texture;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, Controller, std::less<>> controllers;
};

} // namespace Engine
