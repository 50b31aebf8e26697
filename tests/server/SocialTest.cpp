/*
 * Plays out clan life, wars and chat by sending requests over the wire to a server in the same
 * process, and checks the numbers and records it answers. Where a case needs an exact state, such
 * as one gold too little, the test sets it in the server's world through me(). Time moves only
 * with SkipTime, so whatever needs a wait happens at a known step.
 */
#include "data/Rules.h"
#include "server/ServerTest.h"
#include "server/world/Recruitment.h"

namespace Testing {
namespace {

using Data::ChatType;
using Data::ClanJoinType;
using Data::ClanRank;

class Social : public VeteranTest {
protected:
    static Request::CreateClan Form(std::string_view name = "Keepers") {
        return {Data::EncodeString(name), 0, 1, 0, 0, "000000", "FFFFFF"};
    }

    /// Founds a clan and admits the computer players who apply. Answers five of its members, the player first.
    std::vector<int64_t> FoundClan() {
        EXPECT_EQ(client.Status(Form()), success);
        std::vector<int64_t> members{client.accountID};
        for (const auto& request : client.Ask<Answer::JoinRequests>(Request::JoinRequests{}).requests) {
            EXPECT_EQ(client.Status(Request::JoinResponse{request.id, true}), success);
            members.push_back(request.accountID);
        }
        // Five is the size of the roster that the war test sends. Further applicants stay in the
        // clan but are not listed.
        members.resize(5);
        return members;
    }

    int64_t FindClan(auto matches) {
        for (const auto& [id, clan] : server.world().clans.all())
            if (matches(clan))
                return id;
        // Throws instead of answering some id, so a world without the wanted kind of clan cannot
        // pass for a refusal.
        throw std::logic_error("The world has no such clan.");
    }

    Data::ClanWarData OpenWar() { return *client.Ask<Answer::OpenWar>(Request::OpenWar{}).war; }
};

TEST_F(Social, ListsArePagedAndOpenAtThePlayersOwnPlace) {
    const auto clans = [&](int page) { return client.Ask<Answer::GetClans>(Request::GetClans{page}).clans; };
    EXPECT_EQ(clans(0).page, 1);
    EXPECT_EQ(clans(-7).clans.size(), 20u);
    // Numbers out of range are brought back to a real page. With 20 clans to a page, rank 21 at
    // the top means page 2.
    EXPECT_EQ(clans(INT32_MAX).clans.at(0)->rank, 21);
    FoundClan();
    // Page 0 asks for the page of the player's own clan: the first without a clan, the second now
    // that the new one ranks below 20 others.
    EXPECT_EQ(clans(0).page, 2);

    const auto ranking = client.Ask<Answer::PlayersRank>(Request::PlayersRank{}).players;
    EXPECT_GE(ranking.pagesCount, 3);
    EXPECT_THAT(ranking.players, testing::Contains(testing::Field(&Data::PlayerRank::name, "Tester")));
    EXPECT_TRUE(std::ranges::is_sorted(ranking.players, std::greater(), &Data::PlayerRank::trophies));
}

TEST_F(Social, JoiningAnswersWithEachReason) {
    // Searches anew on each call, by the state of the world at that moment. With choosy it wants a
    // clan whose minimums the player misses.
    const auto join = [&](ClanJoinType type, bool full = false, bool choosy = false) {
        return client.Status(Request::JoinClan{FindClan([&](const Server::Clan& clan) {
            return clan.profile.joinType == type && Server::IsFull(server.world(), clan) == full &&
                   Server::MeetsMinimums(me(), clan) != choosy;
        })});
    };
    EXPECT_EQ(client.Status(Request::JoinClan{-1}), 5);
    EXPECT_EQ(join(ClanJoinType::AnyoneCanJoin, true), 6);
    EXPECT_EQ(join(ClanJoinType::AnyoneCanJoin, false, true), 4);
    EXPECT_EQ(join(ClanJoinType::NotAcceptingNewMembers), 7);
    EXPECT_EQ(join(ClanJoinType::TakingJoinRequests), 8);
    // The same search finds the same clan, where the player's request is now waiting, so the
    // answer changes from 8 to 9.
    EXPECT_EQ(join(ClanJoinType::TakingJoinRequests), 9);
    server.SkipTime(10s);
    EXPECT_GT(client.Sync().clanID, 0);
    EXPECT_EQ(join(ClanJoinType::AnyoneCanJoin), 2);
    EXPECT_EQ(client.Status(Request::EditClan{Data::EncodeString("Mine now"), 0, 1, 0, 0, "000000", "FFFFFF"}), 2);
    EXPECT_EQ(client.Status(Request::LeaveClan{}), success);
    // Leaving starts a wait before the next clan, which is over a day later.
    EXPECT_EQ(join(ClanJoinType::AnyoneCanJoin), 3);
    server.SkipTime(24h);
    EXPECT_EQ(join(ClanJoinType::AnyoneCanJoin), success);
}

TEST_F(Social, FoundingChecksTheFormAndThePrice) {
    // Each form gets one bad field: a two-letter name, a control character, pattern 16, a colour
    // with a G, join type 2.
    std::vector forms{Form("No"), Form("Bell\a"), Form(), Form(), Form()};
    forms[2].pattern = 16;
    forms[3].patternColor = "GG0000";
    forms[4].joinType = ClanJoinType{2};
    for (const auto& form : forms)
        EXPECT_EQ(client.Status(form), 0);
    // One gold too little is refused and the exact price is enough. The 0 left afterwards also
    // shows that the refusal took nothing.
    me().stock.gold = Data::clanCreatePrice - 1;
    EXPECT_EQ(client.Status(Form()), 4);
    ++me().stock.gold;
    EXPECT_EQ(client.Status(Form()), success);
    EXPECT_EQ(me().stock.gold, 0);

    // The founder is the only member here, so the clan ends when they leave and its id finds
    // nothing.
    const int64_t id = me().clanID;
    EXPECT_EQ(client.Status(Request::LeaveClan{}), success);
    EXPECT_FALSE(client.Ask<Answer::OpenClan>(Request::OpenClan{0, id}).clan);
}

TEST_F(Social, RanksChangeOnlyFromAboveAndTheMemberIsTold) {
    FoundClan();
    WireClient other = Connect();
    other.LogIn();
    const auto promote = [&] {
        return client.Ask<Answer::PromoteMember>(Request::PromoteMember{other.accountID}).response;
    };
    EXPECT_EQ(promote(), 0) << "Not a member yet.";
    ASSERT_EQ(other.Status(Request::JoinClan{me().clanID}), success);

    // Three promotions lead up to the highest rank. Before each, the member still stands below the
    // client, so the kick is refused.
    for (const ClanRank rank : {ClanRank::elder, ClanRank::coleader, ClanRank::leader}) {
        EXPECT_EQ(other.Ask<Answer::KickMember>(Request::KickMember{client.accountID}).response, 0);
        EXPECT_EQ(promote(), success);
        EXPECT_EQ(other.Await<Answer::PromoteMember>().name, "Tester");
        EXPECT_EQ(server.Account().clanRank, rank);
    }
    // Handing over the lead costs the client that rank.
    EXPECT_EQ(me().clanRank, ClanRank::coleader);
    EXPECT_EQ(other.Ask<Answer::DemoteMember>(Request::DemoteMember{client.accountID}).response, success);
    EXPECT_EQ(me().clanRank, ClanRank::elder);
    // No answer is awaited. Sending already gives the server its turn, so the lead has passed on
    // by the next line.
    other.Send(Request::DeleteAccount{});
    EXPECT_EQ(me().clanRank, ClanRank::leader);
}

TEST_F(Social, OnePersonCanFightAWholeWar) {
    const std::vector<int64_t> roster = FoundClan();
    // A roster is refused when it has four names, repeats one member or lists ids from outside the
    // clan.
    EXPECT_EQ(client.Status(Request::StartWar{{roster.begin(), roster.end() - 1}}), 0);
    EXPECT_EQ(client.Status(Request::StartWar{std::vector(5, roster[0])}), 0);
    EXPECT_EQ(client.Status(Request::StartWar{{1, 2, 3, 4, 5}}), 0);
    ASSERT_EQ(client.Status(Request::StartWar{roster}), success);
    EXPECT_EQ(client.Status(Request::CancelWar{}), success);
    EXPECT_FALSE(OpenWar().searching);
    ASSERT_EQ(client.Status(Request::StartWar{roster}), success);
    EXPECT_TRUE(OpenWar().searching);

    server.SkipTime(10s);
    const Data::ClanWarData war = OpenWar();
    // This message comes unasked. It waits in the client's queue for its kind, so it can be read
    // after the answer to OpenWar.
    EXPECT_EQ(client.Await<Answer::WarStarted>().warID, war.id);
    EXPECT_EQ(client.Sync().warID, war.id);
    EXPECT_EQ(war.clan1->id, me().clanID);
    EXPECT_EQ(war.clan1->war.stage, 1);
    EXPECT_EQ(client.Ask<Answer::OpenClan>(Request::OpenClan{}).warMembers.size(), 5u);
    EXPECT_EQ(client.Status(Request::LeaveClan{}), 2);
    EXPECT_EQ(client.Ask<Answer::KickMember>(Request::KickMember{roster[1]}).response, 0);

    const int64_t enemy = war.clan2->members.at(4).id;
    const auto attack = [&](int64_t id) { return client.Ask<Answer::WarAttack>(Request::WarAttack{id}).target; };
    EXPECT_EQ(client.Status(Request::Scout{enemy}), success);
    EXPECT_EQ(attack(enemy), 0) << "The clans are still preparing.";
    server.SkipTime(3min);
    EXPECT_EQ(attack(roster[1]), 0);
    const int trophies = me().trophies;
    // The player has two attacks in a war, and a third is refused with target 0. The second one on
    // this base adds no stars, so the clan's total stays at 3.
    for (const int stars : {3, 0}) {
        ASSERT_EQ(attack(enemy), enemy);
        ASSERT_TRUE(StartBattle(client, enemy, Data::BattleType::war).confirmed());
        DeployAll(client);
        EXPECT_EQ(client.Ask<Answer::BattleEnd>(Request::BattleEnd{false, 1200}).stars, stars);
    }
    EXPECT_EQ(attack(enemy), 0);
    EXPECT_EQ(OpenWar().clan1Stars, 3);
    EXPECT_EQ(me().trophies, trophies);

    server.SkipTime(24h);
    EXPECT_EQ(OpenWar().id, 0);
    const auto history = client.Ask<Answer::WarReportList>(Request::WarReportList{}).reports;
    ASSERT_EQ(history.size(), 1u);
    // Compares two truths, so it holds for a win, a loss or a draw, however the computer players
    // fight.
    EXPECT_EQ(history[0].winnerID == me().clanID, history[0].clan1Stars > history[0].clan2Stars);
    const auto report = client.Ask<Answer::WarReport>(Request::WarReport{war.id}).war;
    EXPECT_EQ(report->clan1->war.stage, 0);
    // Five members with two attacks each make ten. Two are the player's, and the server fought the
    // other eight.
    EXPECT_EQ(report->clan1->war.attacks.size(), 10u);
    EXPECT_EQ(report->clan2->war.attacks.size(), 10u);
    EXPECT_EQ(client.Status(Request::LeaveClan{}), success);
}

TEST_F(Social, ChatKeepsTheNewestLinesAndClanLinesInTheClan) {
    const auto read = [](WireClient& reader, ChatType type, int64_t after = 0) {
        return reader.Ask<Answer::GetChats>(Request::GetChats{type, after}).messages;
    };
    const int64_t last = read(client, ChatType::global).back().id;
    // Each doubled quote comes back as one, so the four before "me" become two.
    EXPECT_EQ(client.Status(Request::SendChat{Data::EncodeString("It''s ''''me")}), success);
    const auto fresh = read(client, ChatType::global, last);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(Data::DecodeString(fresh[0].message), "It's ''me");
    EXPECT_EQ(Data::DateTime::Parse(fresh[0].time), testEpoch);

    FoundClan();
    for (int line = 0; line < 35; ++line)
        client.Status(Request::SendChat{Data::EncodeString(std::to_string(line)), ChatType::clan});
    EXPECT_EQ(Data::DecodeString(read(client, ChatType::clan).at(0).message), "5");
    WireClient outsider = Connect();
    outsider.LogIn();
    EXPECT_EQ(outsider.Status(Request::SendChat{Data::EncodeString("Psst"), ChatType::clan, me().clanID}), 0);
    EXPECT_TRUE(read(outsider, ChatType::clan).empty());
    EXPECT_EQ(read(outsider, ChatType::global, last).size(), 1u);

    // One account gets five reports through, and the sixth is answered with 2.
    for (const int response : {1, 1, 1, 1, 1, 2})
        EXPECT_EQ(client.Status(Request::ReportChat{last}), response);
}

} // namespace
} // namespace Testing
