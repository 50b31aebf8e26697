#pragma once

/// The layers of the world's drawing order. Scene files take them from the styles "layer.<name>".
namespace Velmor::Tarrowind::DrawLayer {

inline constexpr int ground = -50;
inline constexpr int scenery = -40;
/// Grass patches and rubble.
inline constexpr int lawn = -30;
/// What is flat enough to be walked over: a camp's floor, a flower bed.
inline constexpr int floor = -20;
/// Placement bases, range rings, spell circles.
inline constexpr int markings = -10;
/// Buildings and walkers, sorted from back to front.
inline constexpr int standing = 0;
inline constexpr int flying = 10;
/// Shots, bursts and the building that is being dragged.
inline constexpr int effects = 20;
inline constexpr int clouds = 30;
inline constexpr int pointers = 40;

} // namespace Velmor::Tarrowind::DrawLayer
