#pragma once

namespace Velmor::Tarrowind::Ads::AppUpdate {

/// Asks the store about a newer version and, whenever it answers, lets it update while the game goes on.
void CheckForUpdate();

} // namespace Velmor::Tarrowind::Ads::AppUpdate
