#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace Engine {

/// A type's name as the source spells it, without its namespace.
std::string TypeName(const std::type_info& type);

/// Logs one error, the failure's message, a line break and the stack it was thrown from; and, for debugging, which
/// type's code caught it.
void LogFailure(const std::type_info& culprit, const std::exception& failure);

/// Runs game code so that a fault in it costs one logged error and not the game.
template <class Callback>
void Guard(const std::type_info& culprit, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        LogFailure(culprit, failure);
    }
}

} // namespace Engine
