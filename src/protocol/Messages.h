#pragma once

#include "protocol/AccountMessages.h"
#include "protocol/ArmyMessages.h"
#include "protocol/BaseMessages.h"
#include "protocol/BattleMessages.h"
#include "protocol/SocialMessages.h"
