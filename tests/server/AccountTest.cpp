/*
 * Talks to the game server through its wire protocol and checks who may act on an account and what
 * remains after bad requests, failures and a kill. Most tests poll a server inside the test
 * process: client is logged in to a well-developed account, me() reaches that account's state
 * directly, and further connections play strangers or second devices. The last test starts the
 * server program as a process of its own, so that it can be stopped and started again on the same
 * data. In these tests a status of 0 means that a request was refused.
 */
#include "server/ServerTest.h"
#include "support/Folders.h"
#include "support/Log.h"
#include "support/Process.h"

namespace Testing {
namespace {

using Accounts = VeteranTest;

TEST_F(Accounts, OnlyTheIssuedPasswordLogsIn) {
    WireClient other = Connect();
    // The connection has not logged in yet, so even the id of a real building gets it nothing.
    EXPECT_EQ(other.Status(Request::Sync{}), 0);
    EXPECT_EQ(other.Status(Request::Upgrade{me().First(BuildingID::wall).id}), 0);
    // The stored hash must not work as a password, or reading the saved data would be enough to
    // log in.
    EXPECT_EQ(other.Status(Request::Auth{"device", me().passwordHashes.at("device")}), 0);
    EXPECT_EQ(other.LogIn(client.password).accountID, client.accountID);
    // An empty password opens a new account under the given name.
    EXPECT_NE(other.LogIn("", "نگار").accountID, client.accountID);
    EXPECT_EQ(Data::DecodeString(other.Sync().name), "نگار");
}

TEST_F(Accounts, OneCannotActOnAnother) {
    // Has to happen before the snapshot below, which would otherwise differ from the final state.
    me().stock.gold -= 1000;
    const std::string before = Data::Serialize(client.Sync());
    // The ids belong to things that exist, so the refusals below are about ownership and not about
    // something missing.
    const int64_t report = client.Ask<Answer::BattleReports>(Request::BattleReports{}).reports.at(0).id;
    const int64_t wall = me().First(BuildingID::wall).id;
    const int64_t mine = me().First(BuildingID::mine).id;

    WireClient thief = Connect();
    thief.LogIn();
    // This is the thief's own account; room in its stock means that a full store cannot explain
    // the zero from Collect.
    server.Account().stock.gold -= 1000;
    EXPECT_EQ(thief.Status(Request::Upgrade{wall}), 0);
    EXPECT_EQ(thief.Status(Request::Replace{wall, 0, 0}), 0);
    EXPECT_EQ(thief.Status(Request::Build{.x = 0, .y = 0, .layout = Layout::war, .placingID = wall}), 0);
    EXPECT_EQ(thief.Status(Request::Boost{mine}), 0);
    EXPECT_EQ(thief.Ask<Answer::Collect>(Request::Collect{mine}).amount, 0);
    EXPECT_EQ(thief.Status(Request::CancelTrain{me().units[0].id}), 0);
    EXPECT_EQ(thief.Status(Request::HeroRegen{me().hero->id}), 0);
    EXPECT_EQ(thief.Status(Request::CampaignRemove{me().campaignBuildings[0].id}), 0);
    EXPECT_EQ(thief.Status(Request::BattleReport{report}), 0);
    EXPECT_EQ(thief.Status(Request::Scout{client.accountID}), 0);
    // Knowing the other account's password does not help while the connection is logged in as
    // someone else.
    EXPECT_EQ(thief.Status(Request::BuyGem{.password = client.password}), 0);
    thief.Send(Request::DeleteAccount{"device"});

    // The whole player is compared, so a change in any field that Sync carries would show.
    EXPECT_EQ(Data::Serialize(client.Sync()), before);
    // The deletion hit the sender's own account, although both use the same device name.
    EXPECT_EQ(thief.Status(Request::Auth{"device", thief.password}), 0);
}

TEST_F(Accounts, ADeletedOneLeavesItsOtherConnectionsWithNothing) {
    WireClient other = Connect();
    other.LogIn(client.password);
    // Leaves the second connection in the middle of a battle, so the deletion must cope with that
    // as well.
    StartBattle(other, other.Ask<Answer::BattleFind>(Request::BattleFind{}).target, Data::BattleType::normal);
    client.Send(Request::DeleteAccount{});
    EXPECT_EQ(client.Status(Request::Sync{}), 0);
    EXPECT_EQ(other.Status(Request::Sync{}), 0);
    // Logging in without a password starts afresh, and the deleted account's id is not handed out
    // again.
    EXPECT_NE(other.LogIn().accountID, client.accountID);
}

TEST_F(Accounts, AreRecoveredByAMailedCodeThatWorksOnce) {
    const std::string email = "mira@example.org";
    WireClient stranger = Connect();
    // The address is not bound to an account yet. The empty one below must not match accounts that
    // have no address.
    EXPECT_EQ(stranger.Status(Request::SendCode{"new", email}), 0);
    EXPECT_EQ(stranger.Status(Request::SendCode{"new", ""}), 0);

    // Binding takes two steps: a code is mailed, and the address counts once that code comes back.
    ASSERT_EQ(client.Status(Request::EmailCode{"device", email}), success);
    ASSERT_EQ(client.Status(Request::EmailConfirm{"device", email, server.mails().back().code}), success);
    // Upper and lower case make no difference, so this address is already taken and gets a status
    // of its own.
    EXPECT_EQ(client.Status(Request::EmailCode{"device", "MIRA@example.org"}), 3);

    // Returns the confirmation ready to send, so that each case can decide what happens before it
    // is used.
    const auto sendCode = [&] {
        EXPECT_EQ(stranger.Status(Request::SendCode{"new", email}), success);
        return Request::ConfirmCode{"new", email, server.mails().back().code};
    };
    const auto expired = sendCode();
    server.SkipTime(301s);
    EXPECT_EQ(stranger.Status(expired), 0);

    const auto guessedAt = sendCode();
    // Five wrong guesses use up the code, and then even the right one is refused.
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(stranger.Status(Request::ConfirmCode{"new", email, "wrong"}), 0);
    EXPECT_EQ(stranger.Status(guessedAt), 0);

    const auto fresh = sendCode();
    const std::string password = stranger.Ask<Answer::ConfirmCode>(fresh).password;
    EXPECT_EQ(stranger.Status(fresh), 0);
    // The password handed out for the code opens the old account from a new device.
    EXPECT_EQ(stranger.LogIn(password).accountID, client.accountID);
}

TEST_F(Accounts, ABannedOneLearnsOfItAndCanDoNothing) {
    me().banned = true;
    // Sync still answers, as this is how the player learns of the ban.
    EXPECT_TRUE(client.Sync().banned);
    EXPECT_EQ(client.Status(Request::Train{UnitID::mudclad}), 0);
    EXPECT_EQ(client.Status(Request::SendChat{Data::EncodeString("Hello")}), 2);
}

TEST_F(Accounts, AMalformedRequestClosesOnlyItsConnection) {
    // In the first five, the leading length matches the bytes that follow, so they arrive as whole
    // frames and have to be refused for their content.
    const std::vector<Data::Bytes> malformed{
        {2, 0, 0, 0, 3, 0},                                             // no whole type
        {8, 0, 0, 0, 3, 0, 0, 0, 99, 0, 0, 0},                          // an unknown request
        {12, 0, 0, 0, 3, 0, 0, 0, 59, 0, 0, 0, 1, 0, 0, 0},             // ADDRESOURCE cut short
        {13, 0, 0, 0, 3, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 'x'},         // TRAIN of an unknown unit
        {14, 0, 0, 0, 3, 0, 0, 0, 13, 0, 0, 0, 2, 0, 0, 0, 0x1F, 0x8B}, // BATTLEFRAME with bad GZip
        EncodeFrame(Request::PVEAttackStart{}),                         // a start without its record
        {0xFF, 0xFF, 0xFF, 0x7F},                                       // an endless frame
    };
    // Starts at zero so that a partly applied ADDRESOURCE would show in the last check.
    me().stock.gold = 0;
    for (const Data::Bytes& bytes : malformed) {
        WireClient vandal = Connect();
        // Logs in to the account under test, so that any damage would reach the state checked at
        // the end.
        vandal.LogIn(client.password);
        Data::Bytes stream = bytes;
        // A sound request follows in the same stream. If the server read on after the malformed
        // one, the account would be renamed.
        std::ranges::copy(EncodeFrame(Request::Rename{Data::EncodeString("Vandal")}), std::back_inserter(stream));
        vandal.SendBytes(stream);
        EXPECT_TRUE(vandal.IsClosed()) << testing::PrintToString(bytes);
    }
    EXPECT_EQ(Data::DecodeString(client.Sync().name), "Tester");
    EXPECT_EQ(me().stock.gold, 0);
}

/// Sound requests of most kinds, about things that the account has.
std::vector<Data::Bytes> Samples(Server::Account& me, const std::string& password, int64_t clan) {
    // Real ids let a request with one forged field get past the look-up and into the work behind
    // it. Some of the requests below simply use 1.
    const int64_t wall = me.First(BuildingID::wall).id;
    const int64_t mine = me.First(BuildingID::mine).id;
    const int64_t unit = me.units.front().id;
    const int64_t hero = me.hero->id;
    const Server::Fiend& fiend = me.fiends.front();
    const Request::ClanForm<RequestsID::CREATECLAN> form{Data::EncodeString("Forgers"), 0, 1, 2, 0, "000000", "FFFFFF"};
    return {
        EncodeFrame(Request::Build{.kind = BuildingID::mine, .x = 1, .y = 1}),
        EncodeFrame(Request::Build{
            .kind = BuildingID::decoration, .x = 1, .y = 1, .level = 2, .campaign = true, .campaignID = 1}),
        EncodeFrame(Request::Build{.x = 1, .y = 1, .layout = Layout::war, .placingID = wall}),
        EncodeFrame(Request::Replace{wall, 1, 1}),
        EncodeFrame(Request::ConsumeObstacleResource{BuildingID::obstacle}),
        EncodeFrame(Request::Upgrade{wall}),
        EncodeFrame(Request::InstantBuild{mine}),
        EncodeFrame(Request::Collect{mine}),
        EncodeFrame(Request::Boost{mine}),
        EncodeFrame(Request::CampaignRemove{me.campaignBuildings.front().id}),
        EncodeFrame(Request::Research{Data::ResearchType::unit, "mudclad"}),
        EncodeFrame(Request::InstantResearch{Data::ResearchType::hero, "sylvia"}),
        EncodeFrame(Request::CancelTrain{unit}),
        EncodeFrame(Request::HeroRegen{hero}),
        EncodeFrame(Request::InstantRegen{hero}),
        EncodeFrame(Request::BuyShield{1}),
        EncodeFrame(Request::BuyResource{Data::BuyResourcePack::gold_1}),
        EncodeFrame(Request::BuyGem{.password = password}),
        EncodeFrame(Request::AddResource{1, 1, 1, 1}),
        EncodeFrame(Request::PVEEnemyKilled{1, 1, 1}),
        EncodeFrame(Request::PVEGloomfiendKilled{fiend.id, fiend.house}),
        EncodeFrame(Request::BattleEnd{false, 10}),
        EncodeFrame(Request::GetClans{0}),
        EncodeFrame(Request::PlayersRank{0}),
        EncodeFrame(Request::OpenClan{0, clan}),
        EncodeFrame(Request::JoinClan{clan}),
        EncodeFrame(form),
        EncodeFrame(Request::JoinResponse{1, true}),
        EncodeFrame(Request::PromoteMember{1}),
        EncodeFrame(Request::Scout{1}),
        EncodeFrame(Request::WarAttack{1}),
        EncodeFrame(Request::WarReport{1}),
        EncodeFrame(Request::BattleReport{1}),
        EncodeFrame(Request::GetChats{Data::ChatType::clan, 0}),
        EncodeFrame(Request::SendChat{Data::EncodeString("Hi"), Data::ChatType::clan, clan}),
        EncodeFrame(Request::ReportChat{1}),
    };
}

TEST_F(Accounts, NoRequestWithAHostileNumberHarmsTheServer) {
    const auto samples = Samples(me(), client.password, server.world().clans.all().begin()->first);
    std::optional<WireClient> vandal;
    const auto reconnect = [&] {
        // Replacing the client closes the old connection. The callback polls the server, which
        // runs in this process and would not answer otherwise.
        vandal.emplace(server.port(), [this] { server.Poll(); });
        vandal->LogIn(client.password);
    };
    reconnect();
    constexpr size_t fieldsStart = 3 * sizeof(int32_t); // after the length, the type and the request's id
    for (const Data::Bytes& sample : samples) {
        // Moves on byte by byte and not field by field, so that the number also lies across two
        // fields or hits the length of a text.
        for (size_t at = fieldsStart; at < sample.size(); ++at) {
            for (const int32_t number : {INT32_MIN, -1, INT32_MAX}) {
                Data::Bytes forged = sample;
                // Near the end only the remaining bytes are overwritten, so the frame keeps its
                // size and its length prefix stays true.
                std::memcpy(forged.data() + at, &number, std::min(sizeof number, forged.size() - at));
                vandal->SendBytes(forged);
                // Being cut off is an acceptable answer to a forged request; the next one then
                // needs a new connection.
                if (vandal->IsClosed())
                    reconnect();
            }
        }
    }
    // The first client's connection must have survived all of this.
    EXPECT_EQ(client.Sync().id, client.accountID);
}

TEST_F(Accounts, ARequestThatFailsHalfWayChangesNothing) {
    // A level that has no rule makes the answer fail after the hero's recovery has been noticed.
    const int64_t lastID = server.world().lastID;
    me().hero->recoveredAt = testEpoch;
    me().studies.back().level = 99;
    // Sent without waiting for a status, because the connection closes instead of answering.
    client.Send(Request::Sync{});
    EXPECT_TRUE(client.IsClosed());
    EXPECT_EQ(Log::TakeErrors("closing connection"), 1);
    // The recovery was handled before the failure, so a time that is still set shows that the step
    // was undone.
    EXPECT_TRUE(me().hero->recoveredAt);
    EXPECT_EQ(server.world().lastID, lastID);
}

TEST_F(Accounts, AScriptRefusesAndHoldsRequestsInOrder) {
    const int64_t wall = me().First(BuildingID::wall).id;
    // The refusal is used up by the first Replace and the delay by the second.
    server.script().RefuseNext(RequestsID::REPLACE, 4);
    server.script().DelayNext(RequestsID::REPLACE, 3s);
    const auto refusal = client.Ask<Answer::Replace>(Request::Replace{wall, 0, 0});
    EXPECT_EQ(std::pair(refusal.status, refusal.databaseID), std::pair(4, wall));
    // The refused move must not have been carried out, although the request was sound.
    EXPECT_NE(BuildingOf(client.Sync(), wall).x, 0);

    client.Send(Request::Replace{wall, 0, 1});
    client.Send(Request::Sync{});
    // Sync came after the held request and must wait behind it, or its answer would show the old
    // position.
    EXPECT_FALSE(client.HasUnread(RequestsID::SYNC));
    server.SkipTime(3s);
    EXPECT_EQ(BuildingOf(*client.Await<Answer::Sync>().player, wall).y, 1);
    // The refused request is recorded too, at index 0, so the delayed one is at index 1.
    EXPECT_EQ(server.script().Received<Request::Replace>().at(1).y, 1);
}

// Starts the server on a port that the system chooses and reads the number from its first line of
// output. Waiting for that line also means that the server is listening by the time the
// constructor returns, so a client can connect at once.
class ServerProcess : Process {
public:
    ServerProcess(const std::filesystem::path& data, const char* clockOffset)
        : Process({"tarrowind-server", "--port=0", "--data", data, "--start=veteran", "--clock-offset", clockOffset}) {
        if (std::fscanf(output(), "Listening on 127.0.0.1:%hu", &port) != 1)
            throw std::runtime_error("The server did not start.");
    }

    uint16_t port = 0;
};

TEST(ServerProgram, LosesNoAnsweredRequestWhenKilledAndItsTimersRunMeanwhile) {
    const TempFolder data;
    std::string password;
    Data::Player before;
    {
        const ServerProcess process(data.path(), "0");
        // The callback is empty because this server runs by itself and needs no polling.
        WireClient client(process.port, [] {});
        client.LogIn();
        password = client.password;
        before = client.Sync();
        ASSERT_EQ(client.Status(Request::CreateClan{Data::EncodeString("Keepers"), 0, 1, 0, 0, "000000", "FFFFFF"}),
                  success);
        ASSERT_EQ(client.Status(Request::EmailCode{"device", "mira@example.org"}), success);
        // Each request here has been answered before the block ends and takes the process with it;
        // the mine is still being built at that point.
        ASSERT_EQ(client.Status(Request::Build{.kind = BuildingID::mine, .x = 0, .y = 0}), success);
    }
    // The password may not stand in plain text in any file. Directories are passed over, as they
    // cannot be read like files.
    for (const auto& file : std::filesystem::recursive_directory_iterator(data.path()))
        EXPECT_TRUE(file.is_directory() || ReadFile(file).find(password) == std::string::npos) << file;
    EXPECT_THAT(ReadFile(data.path() / "outbox/0001.txt"), testing::HasSubstr("To: mira@example.org"));

    // Setting the clock an hour ahead stands for the time during which no server was running.
    const ServerProcess process(data.path(), "3600");
    WireClient client(process.port, [] {});
    EXPECT_EQ(client.LogIn(password).research.size(), 4u);
    const Data::Player after = client.Sync();
    // One building more than before shows that the mine was saved, and that the veteran start did
    // not replace the stored account.
    ASSERT_EQ(after.buildings.size(), before.buildings.size() + 1);
    EXPECT_EQ(after.buildings.back()->level, 1);
    // The mine was not only finished in that hour but has also filled its store.
    EXPECT_EQ(after.buildings.back()->goldStorage, after.buildings.back()->goldCapacity);
    // Both ids come from one rising sequence, and the mine was made after the clan.
    EXPECT_GT(after.buildings.back()->databaseID, after.clanID);
    EXPECT_EQ(after.units.size(), before.units.size());
    EXPECT_EQ(after.campaignBuildings.size(), before.campaignBuildings.size());
    EXPECT_EQ(Data::DecodeString(client.Ask<Answer::OpenClan>(Request::OpenClan{}).clan->name), "Keepers");
    EXPECT_TRUE(client.Ask<Answer::BattleReports>(Request::BattleReports{}).reports.at(0).hasReply);
}

} // namespace
} // namespace Testing
