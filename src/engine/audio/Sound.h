#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// assets/sounds/<name>.ogg. Sounds live as long as the process; pass them as `const Sound*`, where null is silence.
struct Sound {
    /// Throws `LoadError` when there is no such sound.
    static const Sound* Load(std::string_view name);

    std::string name;
    std::filesystem::path file;
    /// Seconds.
    float length = 0;
};

void Parse(std::string_view text, const Sound*& value);

} // namespace Engine
