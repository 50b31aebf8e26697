/*
 * Finds the folders for a profile and creates them before anyone sees their paths.
 */
#include "platform/Profile.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace Platform {
namespace fs = std::filesystem;
namespace {

fs::path Created(const fs::path& folder) {
    // The result is true only when a folder was made, so one that already exists keeps its
    // permissions.
    if (fs::create_directories(folder))
        fs::permissions(folder, fs::perms::owner_all);
    return fs::absolute(folder);
}

fs::path Home() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    // HOME is unset or empty, so the user database decides.
    if (const passwd* user = getpwuid(getuid()))
        return user->pw_dir;
    throw std::runtime_error("This user has no home folder; name a folder with --profile");
}

fs::path BaseDirectory(const char* variable, const char* belowHome) {
    const char* value = std::getenv(variable);
    // A relative value counts as unset: XDG_DATA_HOME=data still gives .local/share/tarrowind
    // below the home folder, which is looked up only in that case.
    const bool usable = value && fs::path(value).is_absolute();
    return Created((usable ? fs::path(value) : Home() / belowHome) / "tarrowind");
}

} // namespace

Profile Profile::In(const fs::path& folder) {
    const fs::path all = Created(folder);
    return {all, all, all};
}

Profile Profile::OfUser() {
    return {BaseDirectory("XDG_CONFIG_HOME", ".config"), BaseDirectory("XDG_DATA_HOME", ".local/share"),
            BaseDirectory("XDG_STATE_HOME", ".local/state")};
}

} // namespace Platform
