/*
 * Exercises the chat from typing a message to reading it back, on the clan's channel and the
 * global one. The client learns of messages by polling, so text sent or spoken by others shows up
 * only after a poll has been answered, and the helpers wait for that. The shared steps are a
 * template over the base class, which lets them serve both a tour run in every language and the
 * single journeys.
 */
#include "game/screens/social/UI_Chat.h"
#include "journeys/social/SocialJourney.h"

namespace Testing {
namespace {

template <class Base>
class Chatting : public Base {
protected:
    void OpenChat() {
        // The base depends on the template parameter, so its members are found only through
        // this->.
        this->Tap("Main/Chat");
        this->game.RunFor(500ms);
    }

    void Say(const std::string& message) {
        this->game.Fill("Chat/Input", message);
        this->Tap("Chat/Send");
        AwaitPoll();
    }

    /// From a computer player, on the global channel unless a clan is named.
    void Hear(const std::string& message, int64_t clanID = 0) {
        this->world().Say(*this->world().MembersOf(clanID).front(), clanID, message, this->server.now());
    }

    void AwaitPoll() { this->game.RunFor(2200ms); }
    std::vector<std::string> messages() { return this->Texts("Chat/Words"); }
    int polls() { return this->Sent(RequestsID::GETCHATS); }
};

class ChatTour : public Chatting<SocialTour> {};
IN_EVERY_LANGUAGE(ChatTour);

class ChatJourney : public Chatting<SocialJourney> {
protected:
    ChatJourney() {
        Begin();
        Enrol(ClanRank::member, 2);
    }
};

TEST_P(ChatTour, TalksOnBothChannelsAndReportsAMessage) {
    const std::string greeting = "سلام دوستان! برای جنگ امشب آماده‌اید؟";
    Enrol(ClanRank::member, 2);
    OpenChat();
    Hear("Welcome! We start a war tonight, so fill your camps.", me().clanID);
    Say(greeting);
    Say("  I'm ready  ");
    // The text is trimmed and its apostrophe doubled on the way to the server, but the chat shows
    // it single again.
    EXPECT_EQ(Data::DecodeString(LastSent<Request::SendChat>().text), "I''m ready");
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("Welcome"), greeting, "I'm ready"));
    EXPECT_EQ(game.Text("Chat/Input"), "");
    Show("social/clan-chat");

    Tap("Chat/GlobalTab");
    Say("Who needs a clan?");
    EXPECT_EQ(LastSent<Request::SendChat>().clanID, 0);
    Hear("Your base is a joke");
    AwaitPoll();
    Tap("Chat/Message", IndexOf("Chat/Words", "Your base is a joke"));
    Show("social/global-chat");
    Confirm("Chat/Report");
    EXPECT_EQ(world().chat[LastSent<Request::ReportChat>().databaseID].text, "Your base is a joke");
    EXPECT_THAT(TakeNotice(), HasSubstr(text("Report submited", "گزارش شما ثبت شد")));
    EXPECT_FALSE(game.Shown("Chat/Report"));

    // Set on the server alone, so the client still sends the message and learns of the ban from
    // the answer.
    me().muted = true;
    Say("Hello?");
    EXPECT_THAT(TakeNotice(), HasSubstr(text("banned", "مسدود")));
}

TEST_F(ChatJourney, SendsNothingBlankAndNothingOnALockedChannel) {
    UI_Chat::instanse()->globalLock = true;
    OpenChat();
    Say("   ");
    Tap("Chat/GlobalTab");
    EXPECT_TRUE(game.Shown("Chat/Locked"));
    game.Fill("Chat/Input", "Let me speak");
    game.Press(Key::Enter);
    Settle();
    EXPECT_EQ(Sent(RequestsID::SENDCHAT), 0);

    Tap("Chat/ClanTab");
    // The text typed on the locked channel is still in the field, so Enter now sends it as the
    // only message. Typing then goes on without another tap, because the field keeps its focus.
    Tap("Chat/Input");
    game.Press(Key::Enter);
    Settle();
    game.Type("And on");
    EXPECT_EQ(Sent(RequestsID::SENDCHAT), 1);
    EXPECT_EQ(game.Text("Chat/Input"), "And on");
}

TEST_F(ChatJourney, OverlappingPollsShowEachMessageOnce) {
    Hear("Only once", me().clanID);
    // The first answer takes 6 s, and the waits here come to 0.5 + 2.2 + 4 = 6.7 s. It therefore
    // arrives after the polls made by switching tabs, with a message they have already shown.
    server.script().DelayNext(RequestsID::GETCHATS, 6s);
    OpenChat();
    AwaitPoll();
    EXPECT_EQ(polls(), 1) << "The timer waits for the answer";
    Tap("Chat/GlobalTab");
    Tap("Chat/ClanTab");
    game.RunFor(4s);
    EXPECT_THAT(messages(), ElementsAre("Only once"));
}

TEST_F(ChatJourney, KeepsTheNewestThirtyAndStillReportsOneThatDroppedOut) {
    Hear("Rude", me().clanID);
    // Taken straight after Hear, so it is the id of that message.
    const int64_t rude = world().lastID;
    OpenChat();
    Tap("Chat/Message");
    Tap("Chat/Report");
    // Thirty newer messages push the first one out while its report still waits for confirmation.
    // The report must keep the id and not the position in the list.
    for (int i = 1; i <= 30; ++i)
        Hear(std::to_string(i), me().clanID);
    AwaitPoll();
    EXPECT_EQ(messages().size(), 30u);
    EXPECT_EQ(messages().front(), "1");
    EXPECT_FALSE(game.Find("Chat/Message", 29)->Get<Widget>()->visibleRect().empty());

    Tap("MessageBox/Confirm");
    EXPECT_EQ(LastSent<Request::ReportChat>().databaseID, rude);
    EXPECT_FALSE(MessageBox::isActive());
}

TEST_F(ChatJourney, ClosedWhileOpeningItStaysClosed) {
    game.Tap("Main/Chat");
    // Shorter than the 500 ms OpenChat allows, so the tap outside lands while the panel is still
    // opening. No poll may start afterwards.
    game.RunFor(200ms);
    game.TapAt(game.Find("Chat/Outside")->Get<Widget>()->screenRect().center());
    AwaitPoll();
    EXPECT_FALSE(UI_Chat::instanse()->isActive());
    EXPECT_FALSE(game.Shown("Chat/Panel"));
    EXPECT_EQ(polls(), 0);

    OpenChat();
    EXPECT_TRUE(UI_Chat::instanse()->isActive());
}

TEST_F(ChatJourney, ANewClanStartsWithItsOwnMessages) {
    const int64_t newClan = world().clans.all().begin()->first;
    Hear("Said before, in the new clan", newClan);
    Hear("In the old clan", me().clanID);
    // Opening the chat once loads the old clan's messages into the client, so the last check can
    // tell whether they are dropped when the clan changes.
    OpenChat();
    Tap("Chat/Close");

    world().LeaveClan(me());
    game.Sync();
    OpenChat();
    EXPECT_FALSE(Usable("Chat/ClanTab"));
    EXPECT_TRUE(game.Shown("Chat/GlobalChannel"));
    Tap("Chat/Close");

    world().JoinClan(me(), newClan, ClanRank::member, server.now());
    game.Sync();
    OpenChat();
    EXPECT_THAT(messages(), testing::Contains("Said before, in the new clan"));
    EXPECT_THAT(messages(), testing::Not(testing::Contains("In the old clan")));
}

} // namespace
} // namespace Testing
