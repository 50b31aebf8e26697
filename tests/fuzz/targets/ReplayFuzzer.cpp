/*
 * Plays the battle report read from the input twice and demands the same stars, deployed units and
 * frames, while an input that is no report is passed over.
 */
#include "battle/Replay.h"
#include "data/Codec.h"
#include "fuzz/Targets.h"

namespace Testing::Fuzz {

using namespace Velmor::Tarrowind;

void Replays(Input input) {
    Data::BattleReport report;
    try {
        report = Data::Desrialize<Data::BattleReport>(std::string(AsText(input)));
    } catch (const Data::CodecError&) {
        return;
    }

    const auto fight = [&] {
        const BattleOutcome outcome = PlayToEnd(report, {}, [] { return 1; });
        return std::tuple(outcome.stars, outcome.unitsDeployed, outcome.frames);
    };
    if (fight() != fight())
        throw Finding("One battle has two outcomes");
}

} // namespace Testing::Fuzz
