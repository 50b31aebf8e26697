#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// A number between two arrows. A step past either bound lands on the other.
class Stepper final : public Component {
public:
    int value = 0;
    int step = 1;
    int min = 0;
    int max = 0;
    Event<> stepped;

    void Describe(Fields& fields) override;

private:
    void Step(int direction);
};

} // namespace Velmor::Tarrowind
