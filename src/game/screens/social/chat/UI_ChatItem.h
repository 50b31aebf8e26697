#pragma once

#include "data/SocialRecords.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// One message of the chat, with a strip to report it.
class UI_ChatItem final : public Component {
public:
    int64_t id() const { return _data.id; }

    void Inirialize(const Data::CharMessage& data);
    /// Tints as `Inirialize` does, and also tells the player's clan mates from strangers.
    void UpdareColor();
    void CancelClicked() { ShowOptions(false); }

    void Describe(Fields& fields) override;

private:
    void ShowOptions(bool shown);

    Ref<Object> _options;
    Ref<Text> _nameText;
    Ref<Text> _messageText;
    Ref<Text> _timeText;
    Ref<Image> _background;
    Color _yourColor;
    Color _othersColor;
    Color _allyColor;
    Data::CharMessage _data;
};

} // namespace Velmor::Tarrowind
