#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// Brings the actors on the home grid in line with the player's record.
class BaseRebuild {
public:
    void Run(const Data::Player& player);

private:
    void Sync(const std::shared_ptr<Data::Building>& record);
    void ReportStorages() const;

    bool _vaultBuilt = false;
    bool _batteryBuilt = false;
    bool _mineBuilt = false;
};

} // namespace Velmor::Tarrowind
