/*
 * Finds files in the checkout, reads them whole, and gives a test a folder of its own that goes
 * away with its object.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Testing {

std::filesystem::path SourcePath(const std::filesystem::path& relative) {
    return TARROWIND_SOURCE_DIR / relative;
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarrowind-XXXXXX";
    // Writes the chosen name over the X's in place, so the pattern then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // This form reports a failure instead of throwing, which would end the program in a
    // destructor.
    std::filesystem::remove_all(_path, ignored);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("Cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace Testing
