/*
 * Reads an XML asset and notes the offset of each newline before parsing, so that even a parse
 * error can be given a line.
 */
#include "engine/scene/SceneFile.h"

#include "engine/core/Assets.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

SceneFile::SceneFile(std::string path) : _path(std::move(path)) {
    const auto text = Assets::Read(_path);
    if (!text)
        throw LoadError("there is no file " + _path);
    for (size_t end = text->find('\n'); end != std::string::npos; end = text->find('\n', end + 1))
        _lineEnds.push_back(static_cast<ptrdiff_t>(end));
    if (const auto result = _document.load_buffer(text->data(), text->size()); !result)
        throw LoadError(fmt::format("{}: {}", Origin(result.offset), result.description()));
}

std::string SceneFile::Origin(ptrdiff_t offset) const {
    return fmt::format("{}:{}", _path, std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1);
}

} // namespace Engine
