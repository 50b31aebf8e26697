#pragma once

#include "platform/desktop/Desktop.h"

#include <deque>

struct _SDL_Haptic;

namespace Platform {

/// Plays vibration patterns on the first device that can rumble, if there is one.
class Rumble {
public:
    Rumble() = default;
    ~Rumble();
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;

    /// Replaces what is playing.
    void Play(const VibrationPattern& pattern);
    void Update();

private:
    struct Pulse {
        std::chrono::steady_clock::time_point start;
        std::chrono::milliseconds length;
    };

    void FindDevice();

    bool _searched = false;
    _SDL_Haptic* _device = nullptr;
    std::deque<Pulse> _pulses;
};

} // namespace Platform
