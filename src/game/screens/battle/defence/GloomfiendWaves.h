#pragma once

#include "data/ServerRecords.h"
#include "game/common/Amounts.h"

namespace Velmor::Tarrowind {

/// The waves that come at a base of one level, and a record for each of their gloomfiends.
class GloomfiendWaves {
public:
    GloomfiendWaves() = default;
    GloomfiendWaves(const Data::InitializationData& tables, int commandCenterLevel);

    int totalWaves() const { return static_cast<int>(_waves.size()); }
    /// Counts those too of which the tables know nothing, and which so never come.
    int totalEnemies() const { return _totalEnemies; }
    const Amounts& loot() const { return _loot; }
    /// Their ids count from 1.
    const Data::List<Data::GloomFiend>& gloomFiends() const { return _gloomFiends; }
    /// Null for an unknown id.
    std::shared_ptr<Data::GloomFiend> getGloomFiendAttributes(int64_t id) const;
    /// The kind of a gloomfiend of the waves, and of a row of the server's table; funguls for an unknown id.
    Data::GloomFiendID getLocalGloomFiendGlobalID(int64_t id) const;
    Data::GloomFiendID getGloomFiendGlobalID(int64_t id) const;

    bool exhausted() const { return _currentWave >= totalWaves(); }
    /// The seconds between the wave before and the next one. There must be one.
    int timeToSpawn() const { return _waves.at(_currentWave).timeToSpawn; }
    /// The gloomfiends of the next wave, in the order in which they come.
    Data::List<Data::GloomFiend> TakeWave();

private:
    struct Wave {
        int timeToSpawn = 0;
        Data::List<Data::GloomFiend> gloomFiends;
    };

    void Recruit(Wave& wave, Data::GloomFiendID kind, int count);

    /// The server's, for this level.
    Data::List<Data::ServerGloomFiend> _rows;
    std::vector<Wave> _waves;
    Data::List<Data::GloomFiend> _gloomFiends;
    Amounts _loot;
    int _totalEnemies = 0;
    int _currentWave = 0;
};

} // namespace Velmor::Tarrowind
