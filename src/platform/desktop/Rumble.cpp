/*
 * Turns a pattern into timed pulses and starts each on the SDL haptic device when its time has
 * come. Play queues them, and Update must then be called often, because a pulse starts no earlier
 * than the first call after its time.
 */
#include "platform/desktop/Rumble.h"

#include <SDL.h>

#include <utility>

namespace Platform {
namespace {

constexpr float strength = 0.6f;

} // namespace

Rumble::~Rumble() {
    // Shutting SDL down closes the device too, and may have come first.
    if (_device && SDL_WasInit(SDL_INIT_HAPTIC)) {
        SDL_HapticClose(_device);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void Rumble::Play(const VibrationPattern& pattern) {
    // The search runs at the first Play and is not repeated, whatever it found.
    if (!std::exchange(_searched, true))
        FindDevice();
    if (!_device)
        return;
    _pulses.clear();
    auto start = std::chrono::steady_clock::now();
    bool on = true;
    // {40, 60, 40, 60} queues two pulses of 40 ms, at 0 and 100 ms.
    for (const auto step : pattern) {
        if (on)
            _pulses.push_back({start, step});
        start += step;
        on = !on;
    }
    Update();
}

void Rumble::Update() {
    if (_pulses.empty() || _pulses.front().start > std::chrono::steady_clock::now())
        return;
    SDL_HapticRumblePlay(_device, strength, static_cast<Uint32>(_pulses.front().length.count()));
    _pulses.pop_front();
}

void Rumble::FindDevice() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (!device)
            continue;
        if (SDL_HapticRumbleInit(device) == 0) {
            _device = device;
            return;
        }
        SDL_HapticClose(device);
    }
    // Undoes the initialisation above; with a device found, the destructor does that.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

} // namespace Platform
