/*
 * Drives the whole headless game against the in-process server through a session's life: account
 * creation, repeated syncs, lost connections, refused logins, bans and a change of language. The
 * tests bring the game to a known point with Play or Prepare, then steer the server's answers
 * through its script or push answers of their own. Frames have to turn before an effect can be
 * seen. The outcome is read from running request counts, from the box on screen and from what the
 * profile and the log hold afterwards.
 */
#include "data/SharedState.h"
#include "data/Text.h"
#include "engine/scene/Scenes.h"
#include "game/common/LanguageSwitch.h"
#include "game/common/Loading.h"
#include "game/common/MessageBox.h"
#include "journeys/harness/Journey.h"
#include "net/BarePeer.h"
#include "net/Tessaline.h"
#include "platform/Credentials.h"
#include "platform/desktop/HeadlessDesktop.h"
#include "protocol/Messages.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

class SessionJourney : public Journey {
protected:
    // An absent entry reads as an empty string, so a test that relies on the password has to check
    // that it got one.
    static std::string StoredPassword() { return Platform::Credentials::Get(Player::password_key).value_or(""); }
    // A running total, which is why most tests take a count first and compare against it.
    int Syncs() { return Sent(RequestsID::SYNC); }

    /// Launches, and leaves the answer to the login to the test.
    void AwaitLogin() {
        // The script must be set before frames turn, or the server would answer the login itself.
        // The count is compared with an earlier one because a test may have logged in before, and
        // a check for one request would then pass at once.
        Prepare(Start::newcomer);
        server.script().IgnoreNext(RequestsID::AUTH);
        const int before = Sent(RequestsID::AUTH);
        game.RunUntil([&] { return Sent(RequestsID::AUTH) > before; });
    }

    // The scene is checked right after the tap, before more frames can move on to the base: the
    // button has to lead through the start scene.
    void PressAndReturnToTheBase() {
        game.Tap("MessageBox/Confirm");
        EXPECT_EQ(Scenes::activeName(), "Start");
        game.WaitUntilLoaded();
    }
};

TEST_F(SessionJourney, CreatesAnAccountAndReachesItAgainOnTheNextLaunch) {
    Prepare(Start::newcomer);
    game.RunFor(1900ms);
    EXPECT_EQ(Scenes::activeName(), "Start");
    Look("core/start");
    game.WaitUntilLoaded();

    const int64_t id = player().data->id;
    const std::string password = StoredPassword();
    EXPECT_EQ(Data::DecodeString(player().data->name), "Newbie");
    EXPECT_FALSE(Loading::isActive());
    // This has to stop the test, since an empty string is found in any text and the search below
    // would then prove nothing.
    ASSERT_FALSE(password.empty());

    // The profile is kept, so the same id shows that the stored credentials reached the first
    // account and made no second one.
    game.Restart();
    EXPECT_EQ(player().data->id, id);

    // Ending the run first lets the search cover what was written up to and during shutdown.
    game.Quit();
    EXPECT_EQ(Log::Count(password), 0);
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.profile())) {
        // The iterator also yields folders, which have no content to read.
        const std::string content = file.is_regular_file() ? ReadFile(file) : "";
        EXPECT_THAT(content, Not(HasSubstr(password))) << file;
    }
}

TEST_F(SessionJourney, SyncsEveryFiveSecondsOneAtATimeAndNotInBattle) {
    Play(Start::newcomer);
    int before = Syncs();
    // Four whole intervals of five seconds fit into 21 seconds, with one second to spare.
    game.RunFor(21s);
    EXPECT_EQ(Syncs() - before, 4);
    EXPECT_NEAR(player().data->nowTime.SecondsUntil(server.now()), 0, 0.2);

    before = Syncs();
    // Holds one answer for 12 seconds, while two more syncs would fall due. After 11 seconds there
    // is still one request; at 12.5 seconds the answer has come and the second request has
    // followed.
    server.script().DelayNext(RequestsID::SYNC, 12s);
    player().RushSyncRequest();
    game.RunFor(11s);
    EXPECT_EQ(Syncs() - before, 1);
    game.RunFor(1500ms);
    EXPECT_EQ(Syncs() - before, 2);

    before = Syncs();
    Player::SetInBattle(true);
    // Long enough for four syncs. Once the battle ends a single one follows, so the skipped ones
    // are not made up for.
    game.RunFor(20s);
    EXPECT_EQ(Syncs(), before);
    Player::SetInBattle(false);
    game.RunFor(1200ms);
    EXPECT_EQ(Syncs(), before + 1);
}

TEST_F(SessionJourney, AnswersThatChangeTheAccountRushASync) {
    Play(Start::newcomer);
    const auto rushes = [&](const auto& answer) {
        // Syncing first puts the next regular sync about five seconds off, so one seen within 200
        // ms was caused by the pushed answer.
        game.Sync();
        const int before = Syncs();
        server.Push(answer);
        game.RunFor(200ms);
        return Syncs() > before;
    };
    EXPECT_TRUE(rushes(Answer::Upgrade{1}));
    EXPECT_FALSE(rushes(Answer::Upgrade{2}));
    EXPECT_TRUE(rushes(Answer::Boost{0}));
    EXPECT_TRUE(rushes(Answer::Collect{.databaseID = -1}));
    EXPECT_FALSE(rushes(Answer::Replace{.status = 1, .databaseID = -1}));
    EXPECT_FALSE(rushes(Answer::Train{Answer::Train::noCapacity}));
    // Counting the bare prefix too shows that no other message about training was logged beside
    // the expected one.
    EXPECT_EQ(Log::Count("Train: "), 1);
    EXPECT_EQ(Log::Count("Train: No capacity."), 1);
}

TEST_F(SessionJourney, TriesAgainAfterNoServerASilentOneAndOneThatHangsUp) {
    BarePeer absent, silent, rude;
    // The peer keeps its port number but stops listening, so dialling it finds nobody.
    absent.StopListening();
    Prepare(Start::newcomer);
    game.ConnectTo(absent.port());
    game.WaitFor("MessageBox/Notice");
    EXPECT_EQ(game.Text("MessageBox/Confirm"), "try again");
    // A tap near the corner of the screen must leave the box open, because its button is pressed
    // below.
    game.TapAt({10, 10});
    Look("core/no-server");

    game.ConnectTo(silent.port());
    game.Tap("MessageBox/Confirm");
    // No box after 4.5 seconds and one within the next second: the game gives a silent peer about
    // five seconds.
    game.RunFor(4500ms);
    EXPECT_FALSE(MessageBox::isActive());
    game.WaitFor("MessageBox/Notice", 1s);

    game.ConnectTo(rude.port());
    game.Tap("MessageBox/Confirm");
    rude.Accept();
    rude.HangUp();
    // Frames wait for traffic with the server alone, so the end of this connection has to be
    // awaited in real time before simulated time goes on.
    game.WaitUntilDisconnected();
    game.WaitFor("MessageBox/Notice", 1s);

    game.ConnectTo(server.port());
    PressAndReturnToTheBase();
}

TEST_F(SessionJourney, AServerLostInPlayLeavesABoxThatNothingReplaces) {
    Play(Start::veteran);
    const int64_t id = player().data->id;
    // Raised by hand so that the check at the end can tell that the return to the base lowers
    // them.
    Data::isPVEAttack = Data::isGloomFiendDefenseReady = Data::isBuildingsRemoved = true;
    server.DropConnections();
    game.WaitFor("MessageBox/Disconnection");

    // Each of these calls could cover, close or freeze the box. The button must still work
    // afterwards, even with scaled time at a standstill.
    MessageBox::Notice("Something else");
    MessageBox::Close();
    MessageBox::HidePanel();
    Loading::Open();
    Time::SetScale(0);
    Look("core/disconnected");

    PressAndReturnToTheBase();
    EXPECT_EQ(player().data->id, id);
    EXPECT_FALSE(Data::isPVEAttack || Data::isGloomFiendDefenseReady || Data::isBuildingsRemoved);
}

TEST_F(SessionJourney, AServerLostBehindTheLoadingBarIsNoticed) {
    Prepare(Start::newcomer);
    game.WaitFor("Start/Progress");
    server.DropConnections();
    game.WaitFor("MessageBox/Disconnection");
    PressAndReturnToTheBase();
}

TEST_F(SessionJourney, ARefusedLoginKeepsThePasswordAndLeadsBackToTheStart) {
    Play(Start::newcomer);
    const int64_t id = player().data->id;
    server.script().RefuseNext(RequestsID::AUTH);
    game.Launch();
    game.WaitFor("MessageBox/Alert");
    // A second later the refusal must still be on screen, although the connection has ended by
    // then.
    game.RunFor(1s);
    EXPECT_EQ(game.Text("MessageBox/Message"), "Failed to authenticate your account.");
    EXPECT_FALSE(Net::Tessaline::isConnected());
    Look("core/refused");

    // The script refuses one login, so this one gets through, and the same id shows that the
    // password survived the refusal.
    PressAndReturnToTheBase();
    EXPECT_EQ(player().data->id, id);
}

TEST_F(SessionJourney, AnExpiredVersionLeadsToTheStoreAndNeverSyncs) {
    using Versions = std::optional<std::vector<std::string>>;
    // An answer without a list of versions and one with a list have to end in the same box.
    for (const Versions& versions : {Versions(), Versions({{"0.9", "1.0"}})}) {
        AwaitLogin();
        server.Push(Answer::Auth{
            1, std::make_shared<Data::InitializationData>(Data::InitializationData{.versions = versions})});
        game.Tap("MessageBox/Notice/Confirm");
        EXPECT_THAT(game.Text("MessageBox/Message"), HasSubstr("expired"));
        EXPECT_THAT(game.desktop().openedUrls,
                    testing::ElementsAre(testing::EndsWith("details?id=com.velmor.tarrowind")));
        // Longer than the five-second interval, so a sync would have fallen due.
        game.RunFor(6s);
        EXPECT_EQ(Syncs(), 0);
    }
    Look("core/expired");
}

TEST_F(SessionJourney, ALoginAnswerWithoutAPasswordKeepsTheStoredOne) {
    Play(Start::newcomer);
    const std::string password = StoredPassword();
    // Holding the pointer keeps the login data alive across the relaunch, ready to be sent again
    // with its password blanked.
    const auto login = player().initializationData;
    login->password = "";

    AwaitLogin();
    server.Push(Answer::Auth{1, login});
    game.Step();
    // Proves that the answer was taken in; otherwise an unchanged password would mean nothing.
    EXPECT_EQ(player().initializationData->accountID, login->accountID);
    EXPECT_EQ(StoredPassword(), password);
}

TEST_F(SessionJourney, AnUnreadableCredentialStoreNeverBecomesANewAccount) {
    Play(Start::newcomer);
    // The run has to end before its files are cut short, or it could write them again. One byte
    // less is enough to spoil them.
    game.Quit();
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.profile()))
        if (file.path().filename().string().starts_with("credentials"))
            resize_file(file, file.file_size() - 1);

    game.Launch();
    game.WaitFor("MessageBox/Alert");
    game.RunFor(5s);
    // This one is the login from Play. A second would mean that the game had asked for an account
    // despite the unreadable store.
    EXPECT_EQ(Sent(RequestsID::AUTH), 1);
    EXPECT_EQ(Log::TakeErrors("credential store"), 1);
}

TEST_F(SessionJourney, ABanStopsTheSyncAndItsButtonQuits) {
    Play(Start::newcomer, LanguageID::persian);
    server.Account().banned = true;
    game.WaitFor("MessageBox/Notice");
    // Counted once the box is up, since syncs may still go out before the ban is noticed. The 12
    // seconds below would hold two more.
    const int before = Syncs();
    MessageBox::Notice("Something else");
    game.RunFor(12s);
    EXPECT_EQ(Syncs(), before);
    EXPECT_EQ(game.Text("MessageBox/Confirm"), "خروج");
    Look("core/banned-persian");

    game.Tap("MessageBox/Confirm");
    EXPECT_TRUE(Runtime::current().quitting());
    // A lost connection does replace the ban's box, unlike the ordinary notice above.
    server.DropConnections();
    game.WaitFor("MessageBox/Disconnection");
}

TEST_F(SessionJourney, BadAnswersCostOneErrorEachAndTheSyncGoesOn) {
    Play(Start::newcomer);
    std::string nested;
    for (int depth = 0; depth < 100'000; ++depth)
        nested += "<a>";
    // In turn: bytes that were not compressed, an element left open, nesting 100,000 deep that
    // would strain a recursive parser, and well-formed text with a word for a unit's id.
    const Data::Bytes payloads[] = {{1, 2, 3},
                                    Data::Compress("<Player><id>1</Player>"),
                                    Data::Compress(nested),
                                    Data::Compress("<Player><units><Unit><id>dragon</id></Unit></units></Player>")};
    for (const Data::Bytes& payload : payloads) {
        // The real answer is withheld so that the frame built below is the one reply to this
        // request.
        server.script().IgnoreNext(RequestsID::SYNC);
        game.RunUntil([&, before = Syncs()] { return Syncs() > before; });
        Packet frame(payload);
        // The order matters: this length covers the payload alone, while the second one covers the
        // finished frame with its headers.
        frame.WriteLength();
        frame.InsertInt(Answer::success);
        frame.InsertInt(static_cast<int32_t>(RequestsID::SYNC));
        frame.SetID(Packet::ID::CUSTOM);
        frame.WriteLength();
        server.PushFrame(frame.ToArray());
        game.Step();
        EXPECT_EQ(Log::TakeErrors(), 1);
    }
    // Completes only if the connection outlived the four bad answers.
    game.Sync();

    server.PushFrame({0xFF, 0xFF, 0xFF, 0x7F});
    game.WaitFor("MessageBox/Disconnection");
    EXPECT_EQ(Log::TakeErrors(), 1);
}

TEST_F(SessionJourney, ChangesToPersianAndBack) {
    Play(Start::veteran);
    const auto choose = [&](const std::string& language, const std::string& answer) {
        LanguageSwitch::instanse()->Open();
        game.Tap("Languages/" + language);
        Look("core/change-to-" + language);
        game.Tap("MessageBox/" + answer);
    };

    choose("german", "Cancel");
    // The fallback of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(Settings::GetInt("language", -1), 0);
    EXPECT_FALSE(Usable("Languages/english"));
    Look("core/languages");

    // Without this, the false value expected below could simply be left over from before the
    // change.
    ASSERT_TRUE(Data::isDataSynced);
    choose("persian", "Confirm");
    // Or the first sync after the restart would not rebuild the base.
    EXPECT_FALSE(Data::isDataSynced);
    game.RunFor(1s);
    EXPECT_EQ(game.Text("Start/Progress"), "در حال بارگذاری…");
    Look("core/start-persian");
    game.WaitUntilLoaded();
    EXPECT_TRUE(Language::IsRTL());
    LanguageSwitch::instanse()->Open();
    Look("core/languages-persian");

    choose("english", "Confirm");
    game.WaitUntilLoaded();
    LanguageSwitch::instanse()->Open();
    EXPECT_EQ(game.Text("Languages/Title"), "Language");
}

} // namespace
} // namespace Testing
