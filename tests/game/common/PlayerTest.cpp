/*
 * Feeds records and encoded answers to a Player and checks what it keeps and which events it
 * raises. Answers go in through ReceivedPaket, so decoding is tested along with the handling. Most
 * tests write the events they hear into one shared list, whose order is the order in which the
 * screens would be told. Where a test has several stages, the list is emptied between them.
 */
#include "data/SharedState.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "game/common/MessageBox.h"
#include "game/common/ServicesTest.h"
#include "protocol/Messages.h"

namespace Testing {
namespace {

using Data::BuildingID;
using testing::ElementsAre;
using testing::IsEmpty;

class PlayerTest : public ServicesTest {
protected:
    // The buildings are copied into the record, and whatever a test does not name keeps its
    // default.
    static std::shared_ptr<Data::Player> Record(std::initializer_list<Data::Building> buildings) {
        auto record = std::make_shared<Data::Player>();
        for (const Data::Building& building : buildings)
            record->buildings.push_back(std::make_shared<Data::Building>(building));
        return record;
    }

    // Takes the way of a real answer: encoded to a packet, then decoded by the player.
    template <class Message>
    void Receive(const Message& answer) {
        Packet packet = Encode(answer);
        player->ReceivedPaket(packet);
    }

    // Drops the event's arguments and keeps only the name, since these tests care about order and
    // number.
    template <class... Args>
    void Note(Event<Args...>& event, const std::string& name) {
        event.Subscribe(player.get(), [this, name](Args...) { heard.push_back(name); });
    }

    /// Disabled, so that it never logs in.
    Ref<Player> player = Scenes::root().Find("Player")->Get<Player>();
    std::vector<std::string> heard;
};

// Each storage is limited to its own capacity before the sum is made.
TEST_F(PlayerTest, ResourcesComeFromStoragesAloneAndStayWithinTheirCapacity) {
    player->SyncData(Record({
        {.id = BuildingID::commandcenter,
         .level = 3,
         .goldStorage = 10,
         .powerStorage = -50,
         .woodStorage = 7,
         .goldCapacity = 100,
         .powerCapacity = 100,
         .woodCapacity = 5},
        {.id = BuildingID::vault, .goldStorage = 20, .powerStorage = 999, .goldCapacity = 200},
        {.id = BuildingID::mine, .goldStorage = 500, .goldCapacity = 500},
        {.id = BuildingID::barracks, .level = 4},
        {.id = BuildingID::barracks, .level = 2},
    }));
    // Gold is 10 + 20, without the 500 in the mine. Power is 0, because -50 rises to 0 and the
    // vault's 999 has no capacity there; limiting only the total would have given 100. Wood drops
    // from 7 to 5.
    EXPECT_EQ(player->resources(), (Amounts{30, 0, 5}));
    EXPECT_EQ(player->capacity(), (Amounts{300, 100, 5}));
    EXPECT_EQ(player->barracksLevel(), 2);

    player->ChargeUnconfirmed({.gold = 40, .gems = 3});
    // Spending 40 of 30 gold stops at 0, while gems may go down to -3. The charge is kept apart,
    // so playerGold is still 30.
    EXPECT_EQ(player->resources(), (Amounts{0, 0, 5, -3}));
    EXPECT_EQ(player->playerGold, 30);

    // Two full vaults add up to more than an int32_t holds, and the sum must stop at the maximum
    // instead of turning negative.
    const Data::Building hoard{.id = BuildingID::vault, .goldStorage = INT32_MAX, .goldCapacity = INT32_MAX};
    player->SyncData(Record({hoard, hoard}));
    EXPECT_EQ(player->gold(), INT32_MAX);
    EXPECT_EQ(player->commandcenterLevel(), 3) << "levels are kept when their building is missing";
}

TEST_F(PlayerTest, ASyncReachesTheScreensInOrderAndOnlyOneTakesIt) {
    PlayerEvents& events = Player::events;
    Note(events.campaignMissionsSynced, "missions");
    Note(events.campaignBuildingsSynced, "campaign buildings");
    Note(tutorial().StartTutorial, "tutorial");
    Note(events.obstaclesDue, "obstacles");
    Note(events.trainingSynced, "training");
    Note(events.spellsSynced, "spells");
    Note(events.warLayoutSynced, "war layout");
    Note(events.campaignUnlocked, "campaign");
    for (const int level : {2, 3})
        player->initializationData->campaigns.push_back(
            std::make_shared<Data::ServerCampaign>(Data::ServerCampaign{.commandcenterLevel = level}));
    const auto record = Record({{.level = 2}, {.level = 5}});
    record->campaignBuildings.push_back(std::make_shared<Data::CampaignBuilding>());

    Receive(Answer::Sync{1, record});
    // The list is emptied here, so the next check sees only the later syncs.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("campaign", "war layout", "spells", "training", "obstacles",
                                                      "tutorial", "campaign buildings", "missions"));

    // A listener claims the sync by setting the flag that it gets by reference. Together with
    // isPVEAttack this leaves four of the eight events, and the answer with 0 adds none.
    events.homeSynced.Subscribe(player.get(), [](bool& taken) { taken = true; });
    Data::isPVEAttack = true;
    Receive(Answer::Sync{1, record});
    Receive(Answer::Sync{0});
    EXPECT_THAT(heard, ElementsAre("campaign", "training", "obstacles", "missions"));
    // The flags are shared by the whole process and would otherwise leak into later tests.
    Data::ResetSharedFlags();
}

TEST_F(PlayerTest, CountersCountWithASoundAtHomeAndSilentlyInBattle) {
    Audio::current().played.Subscribe(player.get(), [this](const Sound& sound) { heard.push_back(sound.name); });
    player->SyncData(Record({{.goldStorage = 1000, .goldCapacity = 4000}}));
    game.RunFor(1s);
    // The number takes about two seconds to reach 1000, so it is near 500 after one. The bar does
    // not wait for it and already stands at 1000 / 4000.
    EXPECT_NEAR(std::stoi(game.Text("HomeGold")), 500, 50);
    EXPECT_EQ(game.Find("HomeGold/Fill")->Get<Image>()->fill(), 0.25f);
    game.RunFor(2s);
    EXPECT_EQ(game.Text("HomeGold"), "1000");
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("GoldCollect"));

    Player::SetInBattle(true);
    player->SetGold(3000);
    player->UpdateResourcesUI();
    game.RunFor(1s);
    EXPECT_EQ(game.Text("HomeGold"), "3000");
    // The battle counter is halfway from 1000 to 3000, while the one at home already shows the end
    // value.
    EXPECT_NEAR(std::stoi(game.Text("BattleGold")), 2000, 100);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PlayerTest, AResearchReplacesItsEntryInPlaceBeforeTheScreensHearOfIt) {
    // A reference, so the listener sees the list as it stands when the event comes. If the event
    // came before the update, at(0) would throw on the first answer.
    const auto& levels = player->initializationData->research;
    Player::Answered<Answer::Research>().Subscribe(
        player.get(), [&](const Answer::Research&) { heard.push_back(std::to_string(levels.at(0)->level)); });
    for (const auto& [id, level] : {std::pair(7, 1), {8, 1}, {7, 2}})
        Receive(Answer::Research{1, std::make_shared<Data::Research>(
                                        Data::Research{.id = id, .type = Data::ResearchType::unit, .level = level})});
    Receive(Answer::Research{2});

    // Entry 7 stays at index 0 and goes from level 1 to 2 at the third answer. The fourth carries
    // no research, so it is heard but changes nothing.
    EXPECT_THAT(heard, ElementsAre("1", "1", "2", "2"));
    EXPECT_EQ(levels.size(), 2);
}

TEST_F(PlayerTest, OnlyAListWithReportsClearsTheUnreadMarker) {
    Note(Player::events.unreadBattleReportsChanged, "cleared");
    Note(Player::Answered<Answer::BattleReports>(), "list");
    Receive(Answer::BattleReports{0});
    Receive(Answer::BattleReports{1});
    Receive(Answer::BattleReports{1, {{}}});
    // Neither a 0 nor an empty list clears the marker. With one report in it the list does, and
    // the marker goes before the listeners get the list.
    EXPECT_THAT(heard, ElementsAre("list", "list", "cleared", "list"));
}

// The pushed form opens a box with the name in it and must not reach those who wait for an answer
// to their own request.
TEST_F(PlayerTest, APushedRankChangeIsANoticeAndNoAnswer) {
    Note(Player::Answered<Answer::DemoteMember>(), "answer");
    Receive(Answer::DemoteMember{5, Answer::DemoteMember::pushed, "Ann"});
    EXPECT_EQ(game.Text("MessageBox/Message"), "Ann demoted your clan rank.");
    game.Tap("MessageBox/Confirm");
    EXPECT_FALSE(MessageBox::isActive());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PlayerTest, UnknownAnswersAreIgnoredAndShortOnesReachNoOne) {
    // The packets hold nothing but the id, so reading any further would throw.
    for (const int32_t id : {-1, 0, 6, 32, 71, 72, 73}) {
        Packet packet;
        packet.Write(id);
        EXPECT_NO_THROW(player->ReceivedPaket(packet)) << id;
    }

    Note(Player::Answered<Answer::BattleEnd>(), "end");
    Data::Bytes bytes = Encode(Answer::BattleEnd{}).ToArray();
    // One byte short, the last field cannot be read, and the error must come before any listener
    // is called.
    bytes.pop_back();
    Packet cut(bytes);
    EXPECT_THROW(player->ReceivedPaket(cut), PacketError);
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace Testing
