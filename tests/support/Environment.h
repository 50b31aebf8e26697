#pragma once

#include <cstdlib>
#include <string>

namespace Testing {

/// How a long run of a test is asked for.
inline int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

} // namespace Testing
