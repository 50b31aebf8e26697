/*
 * Turns the server's wave table into ready lists of gloomfiends for one command center level. The
 * constructor first picks the gloomfiend rows of that level, then goes through the matching wave
 * rows and lets Recruit make a record for each gloomfiend, adding up enemies and loot on the way.
 * Afterwards TakeWave hands out the waves one by one in table order, while the lookups by id stay
 * usable throughout.
 */
#include "game/screens/battle/defence/GloomfiendWaves.h"

#include "data/PlayerRecords.h"

namespace Velmor::Tarrowind {

using enum Data::GloomFiendID;

GloomfiendWaves::GloomfiendWaves(const Data::InitializationData& tables, int commandCenterLevel) {
    // Must come before the waves, since Recruit looks up its stats in these rows.
    std::ranges::copy_if(tables.serverGloomFiends, std::back_inserter(_rows),
                         [&](const auto& row) { return row->level == commandCenterLevel; });
    for (const auto& row : tables.serverWaves) {
        if (row->commandCenterLevel != commandCenterLevel)
            continue;
        Wave& wave = _waves.emplace_back(Wave{row->timeToSpawn});
        Recruit(wave, funguls, row->fungulsCount);
        Recruit(wave, prowler, row->prowlerCount);
        Recruit(wave, drebbler, row->drebblerCount);
        Recruit(wave, boss, row->bossCount);
        // They are numbered in the order above, but come in that of their kinds.
        std::ranges::stable_sort(wave.gloomFiends, {}, &Data::GloomFiend::globalID);
    }
}

void GloomfiendWaves::Recruit(Wave& wave, Data::GloomFiendID kind, int count) {
    // Counted before the lookup, so a kind without a row still adds to the total but yields no
    // records and no loot.
    _totalEnemies += count;
    const auto found = std::ranges::find(_rows, kind, &Data::ServerGloomFiend::global_id);
    if (found == _rows.end())
        return;
    const Data::ServerGloomFiend& row = **found;
    for (int recruit = 0; recruit < count; ++recruit) {
        // The id is the record's place in _gloomFiends plus one and runs on across waves. If the
        // first wave makes three records, they get 1 to 3 and the next wave starts at 4.
        const Data::GloomFiend record{.id = std::ssize(_gloomFiends) + 1,
                                      .globalID = kind,
                                      .level = row.level,
                                      .health = row.health,
                                      .lootGold = row.lootGold,
                                      .lootEnergy = row.lootEnergy,
                                      .lootWood = row.lootWood,
                                      .moveSpeed = row.moveSpeed,
                                      .projectileSpeed = row.projectileSpeed,
                                      .attackSpeed = row.attackSpeed,
                                      .attackRange = row.attackRange,
                                      .damage = row.damage,
                                      .splashRange = row.splashRange,
                                      .priority = row.priority,
                                      .movement = row.movement,
                                      .priorityMultiplier = row.priorityMultiplier};
        // The wave and the full list share the same record, so a change through one shows in the
        // other.
        wave.gloomFiends.push_back(_gloomFiends.emplace_back(std::make_shared<Data::GloomFiend>(record)));
        _loot += {row.lootGold, row.lootEnergy, row.lootWood};
    }
}

std::shared_ptr<Data::GloomFiend> GloomfiendWaves::getGloomFiendAttributes(int64_t id) const {
    // Id 1 is at index 0. With three records, 0 and 4 both give null.
    return id >= 1 && id <= std::ssize(_gloomFiends) ? _gloomFiends[id - 1] : nullptr;
}

Data::GloomFiendID GloomfiendWaves::getLocalGloomFiendGlobalID(int64_t id) const {
    const auto record = getGloomFiendAttributes(id);
    return record ? record->globalID : funguls;
}

Data::GloomFiendID GloomfiendWaves::getGloomFiendGlobalID(int64_t id) const {
    // This id is that of a table row, not the running number given in Recruit, and only rows of
    // this level are searched.
    const auto row = std::ranges::find(_rows, id, &Data::ServerGloomFiend::id);
    return row != _rows.end() ? (*row)->global_id : funguls;
}

Data::List<Data::GloomFiend> GloomfiendWaves::TakeWave() {
    // Moves on to the next wave, so call it once for each, and only while exhausted() is false.
    return _waves.at(_currentWave++).gloomFiends;
}

} // namespace Velmor::Tarrowind
