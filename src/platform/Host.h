#pragma once

#include "platform/Profile.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

class CredentialStore;
class Desktop;
class HeadlessDesktop;
class LogFile;
class Reminders;
class SettingsFile;
class Toasts;
struct StandIns;

/// Owns all that one run of the program keeps on this machine. While it lives, the short calls of `Settings`,
/// `Credentials`, `Device`, `Application` and `Vibration` go to it. There is one at a time.
class Host {
public:
    /// For a player. Without `profileFolder` the files follow the XDG directories and passwords go to the key ring.
    static std::unique_ptr<Host> OnDesktop(const std::optional<std::filesystem::path>& profileFolder);
    /// Touches nothing outside `profileFolder`, and only records what it is asked of the desktop.
    static std::unique_ptr<Host> Headless(const std::filesystem::path& profileFolder);

    /// Throws std::logic_error when there is none.
    static Host& Current();

    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Saves the settings if the frame changed them.
    void EndFrame();

    const Profile& profile() const { return _profile; }
    const std::string& deviceId() const { return _deviceId; }
    SettingsFile& settings() { return *_settings; }
    CredentialStore& credentials() { return *_credentials; }
    Desktop& desktop() { return *_desktop; }
    Toasts& toasts() { return *_toasts; }
    Reminders& reminders() { return *_reminders; }
    StandIns& standIns() { return *_standIns; }
    /// Throws std::bad_cast on a real desktop.
    HeadlessDesktop& headlessDesktop();

private:
    Host(Profile profile, std::unique_ptr<LogFile> log, std::unique_ptr<Desktop> desktop,
         std::unique_ptr<CredentialStore> credentials);

    Profile _profile;
    std::unique_ptr<LogFile> _log;
    std::unique_ptr<Desktop> _desktop;
    std::unique_ptr<CredentialStore> _credentials;
    std::unique_ptr<SettingsFile> _settings;
    std::string _deviceId;
    std::unique_ptr<Toasts> _toasts;
    std::unique_ptr<Reminders> _reminders;
    std::unique_ptr<StandIns> _standIns;
};

} // namespace Platform
