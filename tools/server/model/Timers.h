#pragma once

#include "server/model/Account.h"

namespace Velmor::Tarrowind::Server {

/// Runs all the timers of an account up to `now`: construction, production, training, brewing, research and the
/// hero's recovery. One long step gives what many short ones would.
void Advance(Account& account, DateTime now);

void FinishConstruction(Account& account, Structure& building);
void FinishStudy(Account& account, Study& study);

/// The room that the units take, those in training included.
int OrderedHousing(const Account& account);

/// The price of not waiting until `end`, as the client shows it.
Resources PriceOfHaste(DateTime now, DateTime end);

} // namespace Velmor::Tarrowind::Server
