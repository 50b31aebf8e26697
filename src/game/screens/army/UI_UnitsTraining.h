#pragma once

#include "game/screens/army/QueueEntry.h"

namespace Velmor::Tarrowind {

/// One unit in the training queue.
class UI_UnitsTraining final : public QueueEntry<Data::Unit> {
public:
    /// As a pending entry.
    void Initialize(Data::UnitID unit);
    void Initialize(const std::shared_ptr<Data::Unit>& unit);

    /// Answers whether the training is over.
    bool Train(float seconds, bool boosted);
    /// Shows the done mark, for as long as the camps are full.
    void TrainingAlreadyCompleted();
    /// It is finished, and the next entry is worked on.
    bool waiting() const { return _completed; }

    void Describe(Fields& fields) override;

private:
    void Remove();

    Ref<Object> _barwithBg;
    Ref<Object> _tick;
    float _boostTimeMultiplier = 4;
    bool _completed = false;
};

} // namespace Velmor::Tarrowind
