/*
 * Carries out desktop requests through xdg-open, libnotify and the list of network interfaces.
 * OpenUrl does not wait for the process it starts: it leaves the process id in `_openers`, and
 * Update collects it once the process has ended.
 */
#include "platform/desktop/LinuxDesktop.h"

#include "platform/Application.h"

#include <ifaddrs.h>
#include <libnotify/notify.h>
#include <linux/if.h>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace Platform {

LinuxDesktop::~LinuxDesktop() {
    if (notify_is_initted())
        notify_uninit();
}

void LinuxDesktop::OpenUrl(const std::string& url) {
    // posix_spawnp takes pointers to mutable characters, so both arguments are local copies.
    std::string program = "xdg-open", address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};

    // The browser outlives the game, and must not keep its sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t opener = 0;
    // The error number is returned, not left in errno.
    if (const int error = posix_spawnp(&opener, program.c_str(), &actions, nullptr, arguments, environ))
        spdlog::warn("Cannot open {}: {}", url, std::strerror(error));
    else
        _openers.push_back(opener);
    posix_spawn_file_actions_destroy(&actions);
}

void LinuxDesktop::Notify(const Notification& notification) {
    // libnotify starts with the first notification. If that fails, this one is dropped and the
    // next call tries again.
    if (!notify_is_initted() && !notify_init(Application::productName))
        return;
    NotifyNotification* bubble =
        notify_notification_new(notification.title.c_str(), notification.text.c_str(), Application::identifier);
    GError* error = nullptr;
    if (!notify_notification_show(bubble, &error))
        spdlog::warn("Cannot show a notification: {}", error ? error->message : "no reason given");
    g_clear_error(&error);
    g_object_unref(bubble);
}

bool LinuxDesktop::HasNetwork() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool found = false;
    // One interface that is running and is not the loopback is enough, and the search stops there.
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next)
        found = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(interfaces);
    return found;
}

void LinuxDesktop::Update() {
    _rumble.Update();
    // waitpid gives 0 while the child still runs, its id once it has ended, and -1 on an error.
    // All but the first drop the entry, and the call does not block the frame.
    std::erase_if(_openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

} // namespace Platform
