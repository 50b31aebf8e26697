/*
 * Serializes an opponent record and then compresses it, in a coroutine run by the owner that
 * awaits each future in turn; the bytes are stored only when both steps are done.
 */
#include "game/screens/battle/stage/StartPayload.h"

#include "data/AsyncCodec.h"
#include "data/BattleRecords.h"
#include "engine/flow/Background.h"

namespace Velmor::Tarrowind {

template <class Record>
Routine StartPayload::Make(Record record) {
    std::future<std::string> xml = Data::SerializeAsync(std::move(record));
    co_await Ready(xml);
    std::future<Data::Bytes> bytes = Data::CompressAsync(xml.get());
    co_await Ready(bytes);
    _opponentBytes = bytes.get();
}

void StartPayload::SetOpData(Component& owner, const Data::OpponentData& record) {
    Begin(owner, Make(record));
}

void StartPayload::SetOpData(Component& owner, const Data::PVEOpponentData& record) {
    Begin(owner, Make(record));
}

void StartPayload::Begin(Component& owner, Routine work) {
    // Cancelled before the reset, so that an older run cannot store its bytes as the new payload.
    _work.Cancel();
    _opponentBytes.reset();
    _work = owner.Run(std::move(work));
}

} // namespace Velmor::Tarrowind
