#pragma once

#include "data/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

// The XML text of each plain value, in both directions. No locale has a say in it.
namespace Velmor::Tarrowind::Data::Xml {

void Append(std::string& xml, bool value);
void Append(std::string& xml, int32_t value);
void Append(std::string& xml, int64_t value);
void Append(std::string& xml, float value);
void Append(std::string& xml, double value);
void Append(std::string& xml, const std::string& value);
void Append(std::string& xml, DateTime value);

std::string_view TrimBlanks(std::string_view text);

/// Each answers whether the whole text is such a value.
bool Parse(std::string_view text, bool& value);
bool Parse(std::string_view text, int32_t& value);
bool Parse(std::string_view text, int64_t& value);
bool Parse(std::string_view text, float& value);
bool Parse(std::string_view text, double& value);
bool Parse(std::string_view text, std::string& value);
bool Parse(std::string_view text, DateTime& value);

} // namespace Velmor::Tarrowind::Data::Xml
