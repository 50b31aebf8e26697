#pragma once

namespace Velmor::Tarrowind {

/// Reads the templates of all fighters and of their effects, decodes their sounds and starts decoding their
/// atlases, so that no frame of the battle has to wait for a file.
void RehearseBattle();

} // namespace Velmor::Tarrowind
