#include "platform/Application.h"

#include "platform/Host.h"
#include "platform/desktop/Desktop.h"

#include <spdlog/spdlog.h>

namespace Platform::Application {
namespace fs = std::filesystem;

std::string Version() {
    return TARROWIND_VERSION;
}

fs::path AssetsFolder() {
    std::error_code ignored;
    const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const fs::path& folder : {programs / "assets", programs.parent_path() / "share/tarrowind/assets"})
        if (fs::is_directory(folder, ignored))
            return folder;
    return fs::path(TARROWIND_SOURCE_DIR) / "assets";
}

void OpenURL(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:"))
        Host::Current().desktop().OpenUrl(url);
    else
        spdlog::warn("Not opening \"{}\": it is no web or mail address", url);
}

} // namespace Platform::Application
