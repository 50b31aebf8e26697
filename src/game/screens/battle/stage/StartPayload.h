#pragma once

#include "data/Codec.h"
#include "game/common/Prelude.h"

#include <optional>

namespace Velmor::Tarrowind {

/// The compressed record with which a battle is started. It is made on worker threads while the stage is built.
class StartPayload {
public:
    /// Drops the last payload, finished or not. What the record points to must not change from here on.
    void SetOpData(Component& owner, const Data::OpponentData& record);
    void SetOpData(Component& owner, const Data::PVEOpponentData& record);

    bool ready() const { return _opponentBytes.has_value(); }
    const Data::Bytes& opponentBytes() const { return _opponentBytes.value(); }

private:
    void Begin(Component& owner, Routine work);
    template <class Record>
    Routine Make(Record record);

    std::optional<Data::Bytes> _opponentBytes;
    Task _work;
};

} // namespace Velmor::Tarrowind
