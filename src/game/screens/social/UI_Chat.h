#pragma once

#include "game/screens/social/parts/Slide.h"

namespace Velmor::Tarrowind {

class ChatChannel;

/// The panel that slides in over the base with the global chat and the clan's. While it is open it polls the channel
/// that it shows.
class UI_Chat final : public Component {
public:
    static Ref<UI_Chat> instanse() { return _instance; }

    /// Makes the global channel read-only.
    bool globalLock = false;

    /// From the end of the opening slide until `Close`.
    bool isActive() const { return _active; }
    void Open();
    void Close();
    /// Asks whether to report the message, which may be gone from the list by the time of the answer.
    void Report(int64_t messageID);
    /// Lays out the shown tab now, not at the end of the frame.
    void RefreshList();
    /// The chat shows nothing while it waits for the server.
    void AddLoading() {}

    void Describe(Fields& fields) override;

private:
    static constexpr float transitionDuration = 0.5f;

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;

    ChatChannel& channel(Data::ChatType type) const;
    bool locked() const { return globalLock && _type == Data::ChatType::global; }

    void Opened();
    void Clan() { SwitchTo(Data::ChatType::clan); }
    void Global() { SwitchTo(Data::ChatType::global); }
    void SwitchTo(Data::ChatType type);
    void ShowTab();
    void HideTabs();
    void AllowTyping(bool allowed);
    void FollowClan();

    void Sync();
    void ChatSynced(const std::vector<Data::CharMessage>& messages);
    void Send();
    void ChatSendResponse(int response);
    static void ReportResult(int response);

    static inline Ref<UI_Chat> _instance;

    Ref<Object> _elements;
    Ref<Widget> _panel;
    Ref<Button> _buttonSend;
    Ref<Button> _buttonClan;
    Ref<Button> _buttonGlobal;
    Ref<InputField> _inputMessage;
    Ref<ChatChannel> _clanChats;
    Ref<ChatChannel> _globalChats;
    Ref<Object> _globalLockText;

    /// 0 is off the screen.
    Slide _slide{*this, transitionDuration};
    Data::ChatType _type = Data::ChatType::global;
    /// Whose messages the clan tab holds.
    int64_t _clanID = 0;
    /// Seconds since the last poll.
    float _timer = 0;
    /// A poll is unanswered.
    bool _updating = false;
    /// The message on its way was sent with the enter key, so the player will want to type on.
    bool _resumeTyping = false;
    bool _active = false;
    bool _closing = false;
};

} // namespace Velmor::Tarrowind
