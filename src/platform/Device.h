#pragma once

#include <string>

namespace Platform::Device {

/// Random, and kept in the profile. Erasing the settings leaves it.
const std::string& UniqueId();
std::string Name();
std::string Model();
int MemoryMegabytes();

/// Whether the machine is on any network; it says nothing of what can be reached through it.
bool HasNetwork();

} // namespace Platform::Device
