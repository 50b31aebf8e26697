#pragma once

namespace Velmor::Tarrowind {

class IsoGrid;

/// Sends the camera to where it shows the buildings of a grid, with open ground around them.
void FrameBase(const IsoGrid& grid);

} // namespace Velmor::Tarrowind
