#include "platform/Device.h"

#include "platform/Host.h"
#include "platform/desktop/Desktop.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Platform::Device {
namespace {

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

} // namespace

const std::string& UniqueId() {
    return Host::Current().deviceId();
}

std::string Name() {
    return System().nodename;
}

std::string Model() {
    if (std::string product = Files::FirstLine("/sys/devices/virtual/dmi/id/product_name"); !product.empty())
        return product;
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.machine);
}

int MemoryMegabytes() {
    constexpr int64_t megabyte = 1 << 20;
    return static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / megabyte);
}

bool HasNetwork() {
    return Host::Current().desktop().HasNetwork();
}

} // namespace Platform::Device
