/*
 * Measures a battle's time from a base time and compares it with the steps already taken.
 */
#include "game/screens/battle/stage/BattlePacer.h"

#include "data/Rules.h"

namespace Velmor::Tarrowind {

using namespace Engine;

void BattlePacer::Restart() {
    _baseTime = Time::Now();
    _pauseTime.reset();
}

void BattlePacer::Pause() {
    _pauseTime = Time::Now();
}

void BattlePacer::Resume() {
    // Moves the base by the length of the pause: started at 10, paused at 15 and resumed at 20, it
    // becomes 15, so 5 seconds have passed. Without a pause nothing changes.
    if (const auto paused = std::exchange(_pauseTime, std::nullopt))
        _baseTime += Time::Now() - *paused;
}

double BattlePacer::seconds() const {
    return Time::SecondsSince(_baseTime);
}

bool BattlePacer::IsStepDue(int frameCount) const {
    return frameCount < std::floor(seconds() / static_cast<double>(Data::battleFrameRate));
}

} // namespace Velmor::Tarrowind
