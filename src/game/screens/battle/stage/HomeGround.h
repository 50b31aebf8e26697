#pragma once

/// Lends the home grid to a battle, or to another player's base.
namespace Velmor::Tarrowind::HomeGround {

/// Sends the builders and the army away.
void Vacate();
/// The same, and takes the player's own obstacles off it.
void VacateForStranger();
/// Empties it, and has the next rebuild of the base bring everyone back.
void Return();

} // namespace Velmor::Tarrowind::HomeGround
