/*
 * Drives a sliding chat panel whose two tabs share one input box. Opening slides the panel in and
 * only then marks it active; from there a timer in `Update` polls with the id of the last message
 * held, and the answer goes to both channels, which pick out their own. Sending blocks the input
 * until the response arrives. `_type` decides which channel is polled, which tab is shown and
 * whether the lock applies, and `_active` gates both the polling and its answers.
 */
#include "game/screens/social/UI_Chat.h"

#include "data/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Language.h"
#include "game/common/MessageBox.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/social/chat/ChatChannel.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/parts/ResultNotice.h"
#include "game/world/OpenScreens.h"
#include "protocol/SocialMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Chat);

namespace {

using Data::ChatType;

constexpr ResultNotice sendNotices[] = {
    {2, "You are banned from sending message.", "دسترسی شما برای ارسال پیام مسدود شده است."},
};

constexpr ResultNotice reportNotices[] = {
    {1,
     "Report submited successfully. This case will be checked by us and if any violation is observed, the intended "
     "user will be dealt with.",
     "گزارش شما ثبت شد. این مورد توسط کارشناس ما بررسی میشود و در صورت مشاهده تخلف، با کاربر مورد نظر برخورد میگردد."},
    {2, "Your number of reports in the last 24 hours has reached it's limit.",
     "تعداد گزارش های شما در 24 ساعت گذشته به حد مجاز رسیده است."},
};

/// The server expects them so.
std::string WithDoubledApostrophes(std::string_view text) {
    std::string doubled;
    // An apostrophe is appended twice and any other byte once, so `it's` comes out as `it''s`.
    for (const char letter : text)
        doubled.append(letter == '\'' ? 2 : 1, letter);
    return doubled;
}

// The open tab's button is selected but not clickable, so a tab cannot be switched to itself.
// Greying out is kept apart from that: it is set only for a tab the player cannot use, such as the
// clan tab without a clan.
void ShowTabButton(Button& button, bool open, bool available) {
    button.SetSelected(open);
    button.SetInteractable(available && !open);
    button.greysOut = !available;
}

} // namespace

void UI_Chat::Describe(Fields& fields) {
    fields.Add(FIELDS(globalLock, _elements, _panel, _buttonSend, _buttonClan, _buttonGlobal, _inputMessage, _clanChats,
                      _globalChats, _globalLockText));
    fields.Action("Close", this, &UI_Chat::Close);
    fields.Action("Send", this, &UI_Chat::Send);
    fields.Action("Clan", this, &UI_Chat::Clan);
    fields.Action("Global", this, &UI_Chat::Global);
}

void UI_Chat::OnCreate() {
    _instance = this;
    OpenScreens::Watch(Screen::chat, this, _active);
    _elements->SetActive(false);
    homeEvents.openChat.Subscribe(this, &UI_Chat::Open);
    Player::Answered<Answer::GetChats>().Subscribe(this, [this](const auto& it) { ChatSynced(it.messages); });
    Player::Answered<Answer::SendChat>().Subscribe(this, [this](const auto& it) { ChatSendResponse(it.response); });
    Player::Answered<Answer::ReportChat>().Subscribe(this, [](const auto& it) { ReportResult(it.response); });
}

void UI_Chat::Update() {
    if (!_active)
        return;
    // The timer stops growing once it reaches the period, and an unanswered poll holds back the
    // next timed one. A slow answer therefore delays the polling instead of piling up requests.
    if (_timer < Data::chatSyncPeriod)
        _timer += Time::delta();
    else if (!_updating)
        Sync();
}

void UI_Chat::LateUpdate() {
    // Tests the object and not `_active`, which is false during both slides, just when the panel
    // has to move.
    if (!_elements->activeSelf())
        return;
    // The slide value scales how far the panel is pushed out, and a mirrored panel leaves to the
    // other side. For a width of 400, not mirrored, a value of 0.25 gives -1 * 400 * 0.75 = -300,
    // and a value of 1 gives 0.
    const float outwards = _panel->mirrored() ? 1 : -1;
    _panel->object().position.x = outwards * _panel->size().x * (1 - _slide.value());
}

ChatChannel& UI_Chat::channel(ChatType type) const {
    return type == ChatType::clan ? *_clanChats : *_globalChats;
}

void UI_Chat::Open() {
    // `Close` returns early while this flag is set, so it must be cleared here for a panel that is
    // opened again during its slide out.
    _closing = false;
    _type = Membership::OfPlayer().inClan() ? ChatType::clan : ChatType::global;
    ShowTab();
    // Undoes part of `ShowTab`: the lists stay hidden and the tab buttons blocked while the panel
    // moves, and `Opened` calls `ShowTab` again to bring them back.
    HideTabs();
    _elements->SetActive(true);
    _slide.To(1, [this] { Opened(); });
}

void UI_Chat::Opened() {
    _active = true;
    ShowTab();
    AllowTyping(true);
    Sync();
}

void UI_Chat::Close() {
    // A second call during the slide out ends here, so the sound and the slide do not start over.
    // The end of the slide clears the flag.
    if (std::exchange(_closing, true))
        return;
    SoundManager::PlaySound(SoundType::UIClick);
    _active = false;
    HideTabs();
    AllowTyping(false);
    _slide.To(0, [this] {
        _elements->SetActive(false);
        _closing = false;
    });
}

void UI_Chat::SwitchTo(ChatType type) {
    SoundManager::PlaySound(SoundType::UIClick);
    _type = type;
    ShowTab();
    // The lock depends on the tab, so the button is set after `_type` has changed. With
    // `globalLock` on, going to the clan tab enables it and going back disables it.
    _buttonSend->SetInteractable(!locked());
    Sync();
}

void UI_Chat::ShowTab() {
    const bool onClan = _type == ChatType::clan;
    SetActive(_clanChats, onClan);
    SetActive(_globalChats, !onClan);
    ShowTabButton(*_buttonClan, onClan, Membership::OfPlayer().inClan());
    ShowTabButton(*_buttonGlobal, !onClan, true);
    _globalLockText->SetActive(locked());
}

void UI_Chat::HideTabs() {
    SetActive(_clanChats, false);
    SetActive(_globalChats, false);
    _buttonClan->SetInteractable(false);
    _buttonGlobal->SetInteractable(false);
}

// The input follows `allowed` alone, while the send button also needs a tab that is not locked.
void UI_Chat::AllowTyping(bool allowed) {
    _inputMessage->SetInteractable(allowed);
    _buttonSend->SetInteractable(allowed && !locked());
}

void UI_Chat::RefreshList() {
    channel(_type).object().Get<Widget>()->LayOutNow();
}

void UI_Chat::FollowClan() {
    const int64_t clanID = Membership::OfPlayer().clanID;
    // Stores the current clan and compares it with the one before. After a change the old clan's
    // messages go, and `lastID` starts again from 0.
    if (std::exchange(_clanID, clanID) != clanID)
        _clanChats->Clear();
}

void UI_Chat::Sync() {
    // Has to come before `lastID` is read below, or a player who changed clans would poll with an
    // id from the old clan's messages.
    FollowClan();
    _timer = 0;
    _updating = true;
    Tarrowind::Send(Request::GetChats{_type, channel(_type).lastID()});
}

void UI_Chat::ChatSynced(const std::vector<Data::CharMessage>& messages) {
    if (!_active)
        return;
    // Both channels get the whole list, not just the shown one, because `ChatChannel::Take` skips
    // what is not its own.
    _clanChats->Take(messages, Data::clanChatArchiveMaxMessages);
    _globalChats->Take(messages, Data::globalChatArchiveMaxMessages);
    _updating = false;
}

void UI_Chat::Send() {
    // Trimming comes first, so a message of nothing but spaces turns out empty and is not sent.
    // The apostrophes are doubled before the text is encoded.
    const std::string message = WithDoubledApostrophes(Data::Trim(_inputMessage->text()));
    if (message.empty() || locked())
        return;
    SoundManager::PlaySound(SoundType::UIClick);
    // Noted before `AllowTyping` disables the input; `ChatSendResponse` uses it to decide whether
    // to give the focus back.
    _resumeTyping = _inputMessage->focused();
    AllowTyping(false);
    // A global message carries 0 in place of a clan id.
    const int64_t clanID = _type == ChatType::clan ? Membership::OfPlayer().clanID : 0;
    Tarrowind::Send(Request::SendChat{Data::EncodeString(message), _type, clanID});
}

void UI_Chat::ChatSendResponse(int response) {
    ShowResult(sendNotices, response);
    _inputMessage->SetText("");
    AllowTyping(true);
    // The focus goes back only if the input had it when sending, the chat is still open and no
    // message box is up. The exchange resets the flag even when the other conditions fail.
    if (std::exchange(_resumeTyping, false) && _active && !MessageBox::isActive())
        _inputMessage->Focus();
}

void UI_Chat::ReportResult(int response) {
    ShowResult(reportNotices, response);
}

void UI_Chat::Report(int64_t messageID) {
    SoundManager::PlaySound(SoundType::UIClick);
    // The callback keeps the id and not the row, because polling can push the row out of the list
    // while the question is open. `CloseOptionsOf` does nothing for an id it cannot find.
    MessageBox::Ask(this, text("Report abuse or profanity?", "گزارش سوء استفاده یا فحاشی؟"), [this, messageID] {
        Tarrowind::Send(Request::ReportChat{messageID});
        channel(_type).CloseOptionsOf(messageID);
    });
}

} // namespace Velmor::Tarrowind
