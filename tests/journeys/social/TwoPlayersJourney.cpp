/*
 * Sets the game beside a second player, Mira, who speaks to the same server through a bare
 * connection. The player acts by tapping and Mira by sending messages, and what one does is
 * checked from the other's side. Her client is given a callback that polls the server, since both
 * run within the test. News for the game shows after a `Settle` or a sync, and news for Mira is
 * fetched with `Await`, `Ask` or `Sync`.
 */
#include "journeys/social/SocialJourney.h"
#include "wire/WireClient.h"

namespace Testing {
namespace {

using Answer::success;
using Data::ChatType;

/// The player of the game, and Mira on a connection of her own.
class TwoPlayers : public SocialJourney {
protected:
    // Mira's connection is a member, so it exists before this body runs. The start is set before
    // she logs in so that her new account begins as a veteran's too.
    TwoPlayers() {
        server.SetStart(Start::veteran);
        mira.LogIn("", "Mira");
        Begin();
    }

    Server::Account& mirasAccount() { return world().accounts.Edit(mira.accountID); }

    /// Has Mira do something to the player, and lets the news arrive.
    template <class Reply, class Message>
    void MiraOrders() {
        // The order carries the player's id as its target. The reply goes to Mira, while the game
        // needs the time in `Settle` to receive its own news.
        EXPECT_EQ(mira.Ask<Reply>(Message{me().id}).response, success);
        Settle();
    }

    void Order(std::string_view button) {
        Tap(game.Find("Members/Member", IndexOf("Members/Member/Name", "Mira"))->Find(button));
        Tap("MessageBox/Confirm");
    }

    /// She connects before the game does, since the harness keeps step with the newest connection.
    WireClient mira{server.port(), [this] { server.Poll(); }};
};

TEST_F(TwoPlayers, ThePlayerIsRejectedAdmittedPromotedDemotedAndThrownOut) {
    FoundClan(server, mira.accountID, ClanRank::leader, 0);
    Data::Clan& profile = world().clans.Edit(mirasAccount().clanID).profile;
    profile.joinType = Data::ClanJoinType::TakingJoinRequests;
    // Puts Mira's clan on the first row, which the tap on the list opens.
    profile.trophies = 99999;
    Tap("Main/Clan");
    Tap("List/ClanItem");
    // The rejection comes first, which also shows that a rejected player may ask again.
    for (const bool accept : {false, true}) {
        Tap("Profile/Join");
        EXPECT_THAT(TakeNotice(), HasSubstr("has been sent"));
        const auto requests = mira.Ask<Answer::JoinRequests>(Request::JoinRequests{}).requests;
        // Searches by account, as other applicants may be waiting beside the player.
        const auto mine = std::ranges::find(requests, me().id, &Data::JoinRequest::accountID);
        ASSERT_NE(mine, requests.end());
        EXPECT_EQ(mira.Status(Request::JoinResponse{mine->id, accept}), success);
        game.Sync();
        EXPECT_EQ(player().data->clanID > 0, accept);
    }
    // The promotion below must reach the player with the clan screen closed.
    Tap("Clan/Close");

    MiraOrders<Answer::PromoteMember, Request::PromoteMember>();
    EXPECT_EQ(TakeNotice(), "Mira promoted your clan rank.");
    Tap("Main/Clan");
    EXPECT_THAT(Texts("Members/Rank"), testing::UnorderedElementsAre("Leader", "Elder"));
    MiraOrders<Answer::DemoteMember, Request::DemoteMember>();
    EXPECT_EQ(TakeNotice(), "Mira demoted your clan rank.");

    MiraOrders<Answer::KickMember, Request::KickMember>();
    // Being thrown out closes the clan screen that was open, and opening it again leads to the
    // list.
    EXPECT_FALSE(UI_Clan::instanse()->isActive());
    Tap("Main/Clan");
    EXPECT_TRUE(game.Shown("Clan/List"));
}

TEST_F(TwoPlayers, MiraHearsOfAllThatThePlayerDecides) {
    Enrol(ClanRank::leader, 0);
    myClan().profile.joinType = Data::ClanJoinType::TakingJoinRequests;
    Tap("Main/Clan");
    for (const std::string_view button : {"Reject", "Accept"}) {
        mira.Status(Request::JoinClan{me().clanID});
        Tap("Profile/Requests");
        Tap(game.Find("Applicants/Request", IndexOf("Request/Name", "Mira"))->Find(button));
        Tap("Applicants/Back");
        // Holds for both buttons: after Reject she must not be in the clan, after Accept she must.
        EXPECT_EQ(mira.Sync().clanID == me().clanID, button == "Accept");
    }

    Order("Promote");
    EXPECT_EQ(mira.Await<Answer::PromoteMember>().name, me().name);
    Order("Demote");
    EXPECT_EQ(mira.Await<Answer::DemoteMember>().name, me().name);
    Order("Kick");
    // The response `pushed` marks this as news of what was done to her, not as a reply to a kick
    // of her own.
    EXPECT_EQ(mira.Await<Answer::KickMember>().response, Answer::KickMember::pushed);
    EXPECT_THAT(Texts("Members/Member/Name"), ElementsAre(me().name));
}

TEST_F(TwoPlayers, TheyTalkOnBothChannels) {
    const std::string question = "کی حمله کنیم؟";
    Enrol(ClanRank::leader, 0);
    ASSERT_EQ(mira.Status(Request::JoinClan{me().clanID}), success);
    Tap("Main/Chat");
    game.RunFor(500ms);
    // The clan channel is on show first, so only the global one needs its tab.
    for (const ChatType channel : {ChatType::clan, ChatType::global}) {
        if (channel == ChatType::global)
            Tap("Chat/GlobalTab");
        // The same question goes to both channels. If they were mixed, or a message were listed
        // twice, the count of exactly one below would fail.
        EXPECT_EQ(mira.Status(Request::SendChat{Data::EncodeString(question), channel}), success);
        game.RunFor(2200ms);
        EXPECT_THAT(Texts("Chat/Words"), testing::Contains(question).Times(1));

        game.Fill("Chat/Input", "At dawn, if you're up");
        Tap("Chat/Send");
        const auto heard = mira.Ask<Answer::GetChats>(Request::GetChats{channel}).messages;
        EXPECT_EQ(heard.back().name, me().name);
        EXPECT_EQ(Data::DecodeString(heard.back().message), "At dawn, if you're up");
    }
}

TEST_F(TwoPlayers, TheirClansMeetInWar) {
    // A leader and four companions on each side make the five that the roster needs.
    Enrol(ClanRank::leader, 4);
    FoundClan(server, mira.accountID, ClanRank::leader, 4);
    Tap("Main/Clan");
    Tap("Profile/War");
    Tap("Peace/Start");
    // `row` merely counts. Each tap goes to the first In button found, so a candidate already
    // taken must no longer offer one.
    for (int row = 0; row < 5; ++row)
        Tap("Candidate/In");
    Tap("Roster/Confirm");
    Request::StartWar search;
    for (const Server::Account* member : world().MembersOf(mirasAccount().clanID))
        search.members.push_back(member->id);
    ASSERT_EQ(mira.Status(search), success);

    // Both clans are searching, and after these seconds they have been matched. Mira's own record
    // and the news sent to her must name the same war.
    server.SkipTime(11s);
    const int64_t warID = mira.Sync().warID;
    EXPECT_EQ(mira.Await<Answer::WarStarted>().warID, warID);
    Settle();
    EXPECT_THAT(Texts("EnemyLand/Base"), testing::Contains(testing::EndsWith("Mira"))) << "The map comes unasked";
    EXPECT_THAT(game.Text("WarMap/Timer"), testing::StartsWith("23:59:")) << "People get their whole day";

    // Skips the day of preparation, since attacks belong to the battle day that follows.
    server.SkipTime(24h);
    // The order matters: Mira claims her target, starts the battle against it and then reports a
    // victory with one star.
    ASSERT_EQ(mira.Ask<Answer::WarAttack>(Request::WarAttack{me().id}).target, me().id);
    const Request::BattleStart start{Data::OpponentData{me().id}, Data::BattleType::war};
    ASSERT_TRUE(mira.Ask<Answer::BattleStart>(start).confirmed());
    mira.Ask<Answer::BattleEnd>(Request::BattleEnd{true, 1});
    game.Sync();
    Settle();
    EXPECT_EQ(game.Count("HomeLand/Stars"), 1);
    // The Own marker lies inside the button of the player's base. Climbing to that button and
    // searching within it proves that the star hangs on this base and no other.
    EXPECT_TRUE(game.Find("HomeLand/Own")->GetInParents<Button>()->object().Find("Stars")->active());
}

} // namespace
} // namespace Testing
