/*
 * Puts together the one Host of a run and publishes it through `current`, which is how free
 * functions reach it by way of Current(). Each factory chooses the folders, the log, the desktop
 * and the credential store, and the private constructor builds the remaining parts on top of them.
 * After that, EndFrame does the work that recurs once a frame, and the destructor saves a last
 * time and withdraws the Host.
 */
#include "platform/Host.h"

#include "platform/desktop/HeadlessDesktop.h"
#include "platform/desktop/LinuxDesktop.h"
#include "platform/desktop/Reminders.h"
#include "platform/desktop/Toasts.h"
#include "platform/standins/StandIns.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyRing.h"
#include "platform/storage/LogFile.h"
#include "platform/storage/PreferredStore.h"
#include "platform/storage/SealedFile.h"
#include "platform/storage/SettingsFile.h"

#include <fmt/format.h>

#include <random>

namespace Platform {
namespace {

Host* current = nullptr;

// The id is the first line of the file. A file that is missing, empty or starts with a line break
// counts as having none, and gets a new id.
std::string KeptDeviceId(const std::filesystem::path& file) {
    // A file that cannot be read throws: a new id in its place would lose the player their account.
    if (const auto kept = Files::Read(file); kept && !kept->empty() && !kept->starts_with('\n'))
        return kept->substr(0, kept->find('\n'));
    std::random_device random;
    // Four 32-bit numbers, each padded to eight hex digits (0x2a becomes 0000002a), so the id is
    // 32 characters long whatever is drawn.
    std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    Files::Replace(file, id + '\n');
    return id;
}

std::unique_ptr<CredentialStore> SealedFileOf(const Profile& profile) {
    return std::make_unique<SealedFile>(profile.data / "credentials", SealedFile::MachineAndUser());
}

} // namespace

std::unique_ptr<Host> Host::OnDesktop(const std::optional<std::filesystem::path>& profileFolder) {
    Profile profile = profileFolder ? Profile::In(*profileFolder) : Profile::OfUser();
    auto log = std::make_unique<LogFile>(profile.state / "tarrowind.log");
    auto credentials = SealedFileOf(profile);
    // With a named folder the sealed file is the only credential store. Otherwise it becomes the
    // second store, behind the key ring.
    if (!profileFolder)
        credentials = std::make_unique<PreferredStore>(std::make_unique<KeyRing>(), std::move(credentials),
                                                       profile.data / "in-key-ring");
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<Host>(
        new Host(std::move(profile), std::move(log), std::make_unique<LinuxDesktop>(), std::move(credentials)));
}

std::unique_ptr<Host> Host::Headless(const std::filesystem::path& profileFolder) {
    const Profile profile = Profile::In(profileFolder);
    // The null log means that a headless run opens no log file.
    std::unique_ptr<Host> host(new Host(profile, nullptr, std::make_unique<HeadlessDesktop>(), SealedFileOf(profile)));
    // Nobody is there to fill in the form.
    host->standIns().consent.script.granted = true;
    return host;
}

Host& Host::Current() {
    if (!current)
        throw std::logic_error("There is no Platform::Host");
    return *current;
}

// Members are built in the order the header declares them. `_profile` must come first, because the
// parameter is moved from and the later paths read the member. `_reminders` refers to `*_desktop`,
// so the desktop has to be built before it and destroyed after it.
Host::Host(Profile profile, std::unique_ptr<LogFile> log, std::unique_ptr<Desktop> desktop,
           std::unique_ptr<CredentialStore> credentials)
    : _profile(std::move(profile)), _log(std::move(log)), _desktop(std::move(desktop)),
      _credentials(std::move(credentials)),
      _settings(std::make_unique<SettingsFile>(_profile.config / "settings.json")),
      _deviceId(KeptDeviceId(_profile.data / "device-id")), _toasts(std::make_unique<Toasts>()),
      _reminders(std::make_unique<Reminders>(*_desktop)), _standIns(std::make_unique<StandIns>(_profile, *_toasts)) {
    // Throwing here skips ~Host, so the Host that already exists stays current.
    if (current)
        throw std::logic_error("There already is a Platform::Host");
    current = this;
}

Host::~Host() {
    _settings->SaveIfChanged();
    current = nullptr;
}

void Host::EndFrame() {
    _settings->SaveIfChanged();
    _desktop->Update();
}

HeadlessDesktop& Host::headlessDesktop() {
    return dynamic_cast<HeadlessDesktop&>(*_desktop);
}

} // namespace Platform
