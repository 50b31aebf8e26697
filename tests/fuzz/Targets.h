#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string_view>

/// Each target takes any bytes at all. It has found a fault when it crashes, hangs, throws or leaves an error logged.
namespace Testing::Fuzz {

using Input = std::span<const uint8_t>;
using Finding = std::logic_error;

/// The first byte sets the size of the chunks in which the rest arrives.
void Frames(Input input);
/// A GZip stream or, failing that, the XML itself.
void Records(Input input);
/// Choices of where a veteran goes in the game, and of how the server's answers are forged meanwhile.
void Dispatcher(Input input);
/// The XML of a stored battle, which is fought again.
void Replays(Input input);
/// The remote configuration, under which every kind of ad is then asked for.
void AdsConfig(Input input);
/// The settings file, with which the game is then launched.
void SettingsFile(Input input);

/// By the name of its folder in tests/fuzz/cases.
inline const std::map<std::string_view, void (*)(Input)> targets = {
    {"frames", Frames},   {"records", Records}, {"dispatcher", Dispatcher},
    {"replays", Replays}, {"ads", AdsConfig},   {"settings", SettingsFile}};

inline std::string_view AsText(Input input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

} // namespace Testing::Fuzz
