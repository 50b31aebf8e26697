#pragma once

#include "game/screens/army/QueueEntry.h"

namespace Velmor::Tarrowind {

/// One spell in the brewing queue.
class UI_SpellBrewing final : public QueueEntry<Data::Spell> {
public:
    /// As a pending entry.
    void Initialize(Data::SpellID spell);
    void Initialize(const std::shared_ptr<Data::Spell>& spell);

    void Describe(Fields& fields) override;

private:
    void Update() override;

    void Remove();
};

} // namespace Velmor::Tarrowind
