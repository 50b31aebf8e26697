#pragma once

/// The build order.
namespace Velmor::Tarrowind::SceneIndex {

inline constexpr int framework = 0;
inline constexpr int game = 1;
inline constexpr int start = 2;
inline constexpr int intro = 3;

} // namespace Velmor::Tarrowind::SceneIndex
