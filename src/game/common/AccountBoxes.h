#pragma once

#include <exception>

/// The message boxes at which a session ends. No other box replaces one of them, but for the disconnection.
namespace Velmor::Tarrowind::AccountBoxes {

void ShowRefusal();
void ShowExpiredVersion();
void ShowBan();
void ShowDisconnection();
/// Going on without the stored password would replace the player's account with a new one.
void ShowCredentialFailure(const std::exception& failure);

} // namespace Velmor::Tarrowind::AccountBoxes
