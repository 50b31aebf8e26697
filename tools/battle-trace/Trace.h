#pragma once

#include "data/Forward.h"

#include <filesystem>
#include <iosfwd>

namespace Velmor::Tarrowind {

/// Reads a stored battle from its XML. Throws if it cannot.
Data::BattleReport LoadReport(const std::filesystem::path& file);

/// Replays a battle and writes "frame stars hash" for each frame. The hash is 64-bit FNV-1a over the little-endian
/// bytes of each building's health, each unit's and then each hero's health, x and y, and the percentage.
void WriteTrace(const Data::BattleReport& report, std::ostream& out);

} // namespace Velmor::Tarrowind
