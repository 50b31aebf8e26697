#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmor::Tarrowind::Server {

using Words = std::vector<std::string>;

/// The text of tables/<name>.txt.
std::string_view TableText(std::string_view name);

/// The words of each line, without blank lines and without comments, which start with a semicolon.
std::vector<Words> SplitLines(std::string_view text);

/// Whether the line starts with a [heading].
bool IsHeading(const Words& line);
std::string HeadingOf(const Words& line);

} // namespace Velmor::Tarrowind::Server
