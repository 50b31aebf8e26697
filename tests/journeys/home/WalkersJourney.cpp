/*
 * Follows the builders and villagers who walk about the base. Builders are sent by a construction
 * date: it is written to the server's account, and the game learns of it by a sync or a restart,
 * sends a builder out and calls him home when the work ends or the site vanishes. Villagers need
 * no order and wander between buildings until a battle or a lost connection. Walking takes game
 * time, so the journeys wait for states such as moving or shown before they measure positions.
 */
#include "game/world/walkers/Builder.h"
#include "game/world/walkers/BuilderManager.h"
#include "game/world/walkers/CharacterManager.h"
#include "game/world/walkers/CharacterUnit.h"
#include "journeys/home/LifeJourney.h"

namespace Testing {
namespace {

using testing::StartsWith;

class WalkersJourney : public LifeJourney {
protected:
    static BuilderManager& manager() { return *BuilderManager::instanse(); }
    static const auto& villagers() { return CharacterManager::instanse()->currentCharacters(); }

    // Lowers the mine to level 4 and restarts, so that the base is loaded with it and no
    // construction is under way yet.
    void PlayWithAYoungMine() {
        Play(Start::veteran);
        server.Account().First(BuildingID::mine).level = 4;
        game.Restart();
    }
    // Changes the account only. Each journey chooses whether a sync or a restart brings the news,
    // as the builder starts differently in the two cases.
    void UpgradeMineOnServer() { server.Account().First(BuildingID::mine).doneAt = server.now() + 200s; }
    // Skips the whole length of the construction, so the date is reached whatever time has passed
    // since it was set.
    void FinishOnServer() {
        server.SkipTime(200s);
        game.Sync();
    }
};

TEST_F(WalkersJourney, ABuilderWalksToASiteWorksItsWayAroundItAndGoesHome) {
    PlayWithAYoungMine();
    const Ref<Builder> builder = manager().currentBuilders.at(0);
    // A builder at rest has his cabin as target. It is kept here because the target changes to the
    // site once work starts.
    const Ref<Building> cabin = builder->targetBuilding;
    const Ref<Building> site = home().getBuilding(BuildingID::mine);
    EXPECT_FALSE(builder->shown());
    EXPECT_EQ(builder->position(), cabin->position());

    UpgradeMineOnServer();
    game.Sync();
    game.RunUntil([&] { return builder->shown(); });
    EXPECT_THAT(StateOf(*builder), StartsWith("Builder_Move_"));
    EXPECT_FALSE(manager().currentBuilders.at(1)->shown());
    game.RunUntil([&] { return !builder->moving; }, 60s);
    EXPECT_EQ(CellsBetween(*builder, *site), 1);

    const std::vector<Vec2> points = site->constructionPoints();
    // The way back below reads the last point but one, so two are needed at least.
    ASSERT_GE(points.size(), 2u);
    // The builder goes along the points and then turns back: with three points A, B and C the
    // stops are A, B, C, B.
    std::vector<Vec2> round = points;
    round.push_back(points[points.size() - 2]);
    for (const Vec2 point : round) {
        // Waiting for him to set off first keeps one stop from being counted twice.
        game.RunUntil([&] { return builder->moving; });
        game.RunUntil([&] { return builder->isConstructing(); });
        EXPECT_EQ(builder->positionTarget, point);
    }
    EXPECT_THAT(StateOf(*builder), StartsWith("Builder_Construction_"));
    game.RunFor(1s);
    View(site->center(), 6);
    Look("home/builder-at-work");

    FinishOnServer();
    game.RunUntil([&] { return !builder->shown(); }, 60s);
    EXPECT_EQ(CellsBetween(*builder, *cabin), 1);
    // Both sides must be released, or neither the builder nor the site could take part in new
    // work.
    EXPECT_FALSE(builder->builderAssigned || site->builderAssigned);
}

TEST_F(WalkersJourney, ABuilderIsFoundAtWorkAfterARestartAndGoesHomeWhenHisSiteVanishes) {
    PlayWithAYoungMine();
    UpgradeMineOnServer();
    game.Restart();
    const Ref<Builder> builder = manager().currentBuilders.at(0);
    // After a restart he is put to work at once. The 4 seconds are short beside the 60 allowed for
    // a walk.
    game.RunUntil([&] { return builder->isConstructing(); }, 4s);

    // He still targets the mine here, so its id leads to the record to erase. No completion is
    // ever reported for it, and he must be freed all the same.
    Server::EraseById(server.Account().buildings, builder->targetBuilding->databaseID);
    game.Sync();
    game.RunUntil([&] { return !builder->shown(); }, 60s);
    EXPECT_FALSE(builder->builderAssigned);
}

// A newcomer has a single builder, so no other can be sent in his place. When the work ends, his
// target must change from the site back to the cabin.
TEST_F(WalkersJourney, TheOnlyBuilderFoundAtWorkGoesHomeWhenASyncEndsTheWork) {
    Play(Start::newcomer);
    server.Account().First(BuildingID::commandcenter).doneAt = server.now() + 200s;
    game.Restart();
    const Ref<Builder> builder = manager().currentBuilders.at(0);
    const Ref<Building> site = home().getBuilding(BuildingID::commandcenter);
    game.RunUntil([&] { return builder->isConstructing(); }, 4s);
    ASSERT_EQ(builder->targetBuilding, site);

    FinishOnServer();
    game.RunUntil([&] { return !builder->shown(); }, 60s);
    EXPECT_FALSE(builder->builderAssigned || site->builderAssigned);
    EXPECT_EQ(builder->targetBuilding, home().getBuilding(BuildingID::workercabin));
}

TEST_F(WalkersJourney, ABuilderWithoutACabinHidesWhereHeStandsAndDestroyedOnesLeaveTheList) {
    Play(Start::newcomer);
    Building& center = First(BuildingID::commandcenter);
    // One builder more than the base has cabins for, so he has no home to walk to.
    manager().addBuilder();
    const Ref<Builder> homeless = manager().currentBuilders.back();
    // The Ref is a copy of its own, since the list drops its entry while the builder is being
    // destroyed.
    Destroy(Ref(manager().currentBuilders.front()));
    ASSERT_THAT(manager().currentBuilders, testing::ElementsAre(homeless));

    // Called directly, without a construction in the account, so the assignment and its end come
    // just from these two calls.
    manager().setBuilderForBuildinginConstruction(center);
    game.RunFor(2s);
    const Vec2 spot = homeless->position();
    manager().constructionCompleted(center);
    game.RunFor(1s);
    EXPECT_FALSE(homeless->shown() || homeless->builderAssigned);
    // Without a cabin he disappears on the spot where the work ended.
    EXPECT_EQ(homeless->position(), spot);
}

TEST_F(WalkersJourney, VillagersStrollBetweenBuildingsUntilAllFleeFromABattle) {
    Play(Start::veteran);
    ASSERT_EQ(villagers().size(), 5u);
    const Ref<CharacterUnit> villager = villagers().front();
    // Two walks, so that choosing the next building after an arrival is covered as well as the
    // first choice.
    for (int walk = 0; walk < 2; ++walk) {
        game.RunUntil([&] { return villager->moving; });
        EXPECT_THAT(StateOf(*villager), StartsWith("Character_Move_"));
        game.RunUntil([&] { return !villager->moving; }, 60s);
        EXPECT_NE(villager->randomBuilding()->id, BuildingID::wall);
        EXPECT_LE(CellsBetween(*villager, *villager->randomBuilding()), 1);
    }

    // The two managers are told separately, each calling in its own walkers to the command centre.
    CharacterManager::instanse()->Attack();
    manager().Attack();
    game.RunFor(20s);
    std::vector<Ref<Walker>> everyone(villagers().begin(), villagers().end());
    everyone.insert(everyone.end(), manager().currentBuilders.begin(), manager().currentBuilders.end());
    for (const auto& walker : everyone) {
        EXPECT_FALSE(walker->shown() || walker->moving);
        EXPECT_LT(glm::distance(walker->position(), *home().getBuildingPosition(BuildingID::commandcenter)), 1);
    }
}

TEST_F(WalkersJourney, VillagersWaitAmongNothingButWallsAndLeaveWithTheConnection) {
    Play(Start::veteran);
    // Loops over a copy, because destroying a building takes it out of the list being read.
    for (const auto& building : std::vector(home().buildings))
        if (building->id != BuildingID::wall)
            Destroy(building);
    // Made anew among walls alone, the villagers find no building to walk to and stay hidden.
    CharacterManager::instanse()->instantiateCharacters();
    EXPECT_FALSE(villagers().front()->shown());

    // The sync restores the buildings from the account, and a waiting villager must notice them
    // soon, without being made again.
    game.Sync();
    game.RunUntil([&] { return villagers().front()->shown(); }, 1100ms);

    server.DropConnections();
    game.RunUntil([&] { return villagers().empty(); });
}

} // namespace
} // namespace Testing
