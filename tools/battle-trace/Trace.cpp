/*
 * Replays a stored battle frame by frame and condenses the field after each frame into one line of
 * text, so that two traces of a battle first differ at the frame where the battles part.
 * LoadReport turns the file into a report, WriteTrace steps a fresh Battle through it, and HashOf
 * folds the resulting state into one number with Fnv1a.
 */
#include "battle-trace/Trace.h"

#include "battle/Replay.h"
#include "data/Codec.h"

#include <fmt/format.h>

#include <bit>
#include <fstream>
#include <sstream>

namespace Velmor::Tarrowind {

namespace {

class Fnv1a {
public:
    uint64_t value() const { return _hash; }

    // The bit pattern is hashed, not the numeric value, so 0.0 and -0.0 give different hashes.
    void Add(float number) { AddBytes(std::bit_cast<uint32_t>(number)); }
    void Add(double number) { AddBytes(std::bit_cast<uint64_t>(number)); }

private:
    void AddBytes(std::unsigned_integral auto bits) {
        for (size_t byte = 0; byte < sizeof bits; ++byte)
            _hash = (_hash ^ ((bits >> 8 * byte) & 0xff)) * 0x100000001b3;
    }

    uint64_t _hash = 0xcbf29ce484222325;
};

uint64_t HashOf(const Battle& battle) {
    Fnv1a hash;
    for (const Battle::Building& building : battle.buildings())
        hash.Add(building.health);
    for (const auto movers : {battle.units(), battle.heroes()}) {
        for (const Battle::Mover& mover : movers) {
            hash.Add(mover.health);
            hash.Add(mover.position.x);
            hash.Add(mover.position.y);
        }
    }
    hash.Add(battle.percentage());
    return hash.value();
}

} // namespace

Data::BattleReport LoadReport(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream xml;
    // Inserting an empty buffer sets the fail bit of xml, so an empty file ends here too.
    if (!stream || !(xml << stream.rdbuf()))
        throw std::runtime_error("The file is missing, empty or unreadable.");
    return Data::Desrialize<Data::BattleReport>(std::move(xml).str());
}

void WriteTrace(const Data::BattleReport& report, std::ostream& out) {
    Battle battle;
    InitializeFromReport(battle, report);
    while (battle.frameCount() < report.totalFrames) {
        ReplayFrame(battle, report);
        out << fmt::format("{} {} {:016x}\n", battle.frameCount(), battle.stars(), HashOf(battle));
    }
}

} // namespace Velmor::Tarrowind
