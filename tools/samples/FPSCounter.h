#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Tarrowind::Samples {

/// Shows the average frame rate of the last frames in its object's text. It climbs until that many have passed.
class FPSCounter final : public Engine::Component {
public:
    /// Takes in one frame and answers the new average.
    int32_t Record(float frameSeconds);

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    int frameRange = 60;
    std::vector<int32_t> _fpsBuffer;
    size_t _fpsBufferIndex = 0;
};

} // namespace Velmor::Tarrowind::Samples
