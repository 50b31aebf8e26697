#pragma once

#include <filesystem>

namespace Testing {

/// A path inside the checkout, such as "assets" or "tests/fixtures/records".
std::filesystem::path SourcePath(const std::filesystem::path& relative);

/// A new empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

std::string ReadFile(const std::filesystem::path& file);

} // namespace Testing
