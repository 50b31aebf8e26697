#pragma once

#include "data/BattleRecords.h"
#include "data/PlayerRecords.h"
#include "data/ServerRecords.h"
#include "data/SocialRecords.h"
