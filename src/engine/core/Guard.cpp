/*
 * Turns a caught exception into log lines and type information into short readable names.
 */
#include "engine/core/Guard.h"

#include "engine/core/ThrowTrace.h"

#include <boost/core/demangle.hpp>
#include <spdlog/spdlog.h>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    std::erase(name, '*');
    // The search ends at the first template bracket, so that `A::B<C::D>` becomes `B<C::D>` and
    // not `D>`.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void LogFailure(const std::type_info& culprit, const std::exception& failure) {
    spdlog::error("{}\n{}", failure.what(), ThrowTrace(failure));
    spdlog::debug("{} caught it", TypeName(culprit));
}

} // namespace Engine
