#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class RowList;

/// The messages of one tab of the chat, oldest first.
class ChatChannel final : public Component {
public:
    /// 0 when there is no message.
    int64_t lastID() const;

    /// Appends the messages that are this channel's and new to it, and keeps the newest `archiveSize`.
    void Take(const std::vector<Data::CharMessage>& messages, size_t archiveSize);
    void CloseOptionsOf(int64_t messageID);
    void Clear();

    void Describe(Fields& fields) override;

private:
    Ref<RowList> _rows;
    /// The global channel takes all that is not the clan's.
    bool _forClan = false;
};

} // namespace Velmor::Tarrowind
