/*
 * Keeps one asset folder for the whole process and resolves relative paths under it; files are
 * read in binary, so their bytes arrive unchanged.
 */
#include "engine/core/Assets.h"

#include <fstream>
#include <sstream>

namespace Engine::Assets {
namespace {

std::filesystem::path root;

} // namespace

void SetFolder(std::filesystem::path folder) {
    root = std::move(folder);
}

const std::filesystem::path& Folder() {
    return root;
}

std::filesystem::path Path(const std::filesystem::path& relative) {
    // An absolute `relative` replaces the root, and an empty root leaves the path relative to the
    // working directory.
    return root / relative;
}

std::optional<std::string> Read(const std::filesystem::path& relative) {
    std::ifstream file(Path(relative), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

} // namespace Engine::Assets
