/*
 * Sorts incoming messages into the rows of one chat tab and decides whether the view follows them.
 * `lastID` reads the last row, so polling relies on messages being appended in order.
 */
#include "game/screens/social/chat/ChatChannel.h"

#include "data/SocialRecords.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ScrollList.h"
#include "game/screens/social/chat/UI_ChatItem.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/parts/RowList.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(ChatChannel);

void ChatChannel::Describe(Fields& fields) {
    fields.Add(FIELDS(_rows, _forClan));
}

int64_t ChatChannel::lastID() const {
    const auto row = _rows->last<UI_ChatItem>();
    return row ? row->id() : 0;
}

void ChatChannel::Take(const std::vector<Data::CharMessage>& messages, size_t archiveSize) {
    // A player who has scrolled back to read is left there, until they say something themselves.
    std::optional<bool> follow;
    for (const Data::CharMessage& message : messages) {
        if ((message.type == Data::ChatType::clan) != _forClan || _rows->WithID<UI_ChatItem>(message.id))
            continue;
        // Sampled once, before the first new row is added, since a new row moves the end away from
        // the view. It stays unset when nothing is new, so such an answer does not scroll.
        if (!follow)
            follow = _rows->scroll().atEnd();
        *follow |= message.accountID == Membership::OfPlayer().accountID;
        _rows->Add<UI_ChatItem>().Inirialize(message);
    }
    // Old rows are dropped before the scroll, so that it aims at the end of the list as it will
    // remain.
    _rows->KeepNewest(archiveSize);
    if (follow.value_or(false))
        _rows->scroll().ScrollToEnd();
}

void ChatChannel::CloseOptionsOf(int64_t messageID) {
    if (const auto row = _rows->WithID<UI_ChatItem>(messageID))
        row->CancelClicked();
}

void ChatChannel::Clear() {
    _rows->Clear();
}

} // namespace Velmor::Tarrowind
