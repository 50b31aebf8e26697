#pragma once

#include <string>

namespace Velmor::Tessaline::Client::Tools {

/// Eleven lower-case letters and digits from a cryptographic source.
std::string GenerateToken();

} // namespace Velmor::Tessaline::Client::Tools
