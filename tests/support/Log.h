#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Everything logged during a test is kept, and an error that the test did not take fails it.
namespace Testing::Log {

/// Routes the log here. Set TARROWIND_VERBOSE to see it as well.
void Capture();
void Clear();

/// Excuses the errors so far that contain `text`, and answers how many there were.
int TakeErrors(std::string_view text = "");
std::vector<std::string> Errors();

/// How many lines of any level contain `text`.
int Count(std::string_view text);

} // namespace Testing::Log
