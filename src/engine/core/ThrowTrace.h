#pragma once

#include <exception>
#include <string>

namespace Engine {

/// The stack of the point where `error` was thrown, one function a line, or a line saying that it is unknown.
///
/// Every throw, in the program's code or in a shared library's, passes a hook that keeps the return addresses of its
/// stack with the thrown object until that object is destroyed; they are named only here. An error that was never
/// thrown, one made straight into an exception pointer, has no stack kept.
std::string ThrowTrace(const std::exception& error);

} // namespace Engine
