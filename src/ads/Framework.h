#pragma once

#include "ads/Corvanta.h"
#include "ads/analytics/FirebaseManager.h"
#include "ads/config/PlaceholderReader.h"
#include "engine/core/Time.h"
#include "platform/services/Services.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <utility>

// What the framework's own classes use all the time. The game needs only Corvanta.h.
namespace Velmor::Tarrowind::Ads {

inline Corvanta& Facade() {
    return *Corvanta::Instance();
}

inline PlaceholderReader& Placements() {
    return PlaceholderReader::Instance();
}

inline FirebaseManager& Firebase() {
    return FirebaseManager::Instance();
}

inline Platform::Services Services() {
    return Platform::Services::Get();
}

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    Facade().log(fmt::format(format, std::forward<Args>(args)...));
}

/// Logs why not, and answers false.
template <class... Args>
bool Refuse(fmt::format_string<Args...> reason, Args&&... args) {
    Log(reason, std::forward<Args>(args)...);
    return false;
}

template <class Enum>
std::string Name(Enum value) {
    return boost::describe::enum_to_string(value, "");
}

inline const char* Truth(bool value) {
    return value ? "True" : "False";
}

/// Clears a request flag, and answers whether it was set.
inline bool Take(bool& flag) {
    return std::exchange(flag, false);
}

/// Empties a stored callback before running it, so that it may store the next one.
inline void RunOnce(Action& callback) {
    if (const Action taken = std::exchange(callback, nullptr))
        taken();
}

/// A method of `owner`, or a lambda, as a callback that does nothing once `owner` is gone.
template <class Owner, class Callback>
auto Weak(Owner* owner, Callback callback) {
    return [=, alive = owner->lifeline()](auto&&... args) {
        if (!alive)
            return;
        if constexpr (std::is_member_function_pointer_v<Callback>)
            (owner->*callback)(args...);
        else
            callback(args...);
    };
}

/// A callback that only logs `line`, followed by the error if it is given one.
inline auto Logging(const char* line) {
    return Weak(&Facade(), [line](const auto&... error) { Facade().log((std::string(line) + ... + error)); });
}

inline double SecondsSince(Corvanta::Date then) {
    return std::chrono::duration<double>(Engine::Time::Date() - then).count();
}

/// Starts the gap that the next interstitial, and the next open ad on resume, have to wait.
inline void StampLastAd() {
    Facade().lastAdShownTime = Engine::Time::Date();
}

/// Whole units of the currency. The reports have always been worked out in single precision.
inline float InCurrency(const Platform::AdValue& value) {
    return static_cast<float>(value.micros) / 1e6f;
}

} // namespace Velmor::Tarrowind::Ads
