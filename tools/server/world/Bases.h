#pragma once

#include "server/model/Account.h"

namespace Velmor::Tarrowind::Server {

struct World;

enum class Start { newcomer, veteran };

inline constexpr int64_t tutorialOpponentID = 971;

/// Adds a person's account, with its base, its campaign areas and a report of an attack on it.
Account& FoundAccount(World& world, Start start, std::string name, DateTime now);

/// The account as a visitor finds it now. A computer player's base is made from its id, the same each time.
Account Visit(const Account& account, DateTime now);

} // namespace Velmor::Tarrowind::Server
