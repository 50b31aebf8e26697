/*
 * Checks that art and sound exist under the names the code puts together from enumerator names,
 * levels, directions and the server's rules. Names come from reflection over the enums, and the
 * fixture instantiates templates beneath one inactive parent so that their animators can be asked
 * for states. Most checks are non-fatal EXPECTs, so a single run can list many gaps.
 */
#include "driver/EngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "game/common/AssetsBank.h"
#include "game/common/SoundType.h"
#include "game/common/Tutorial.h"
#include "game/screens/social/parts/Emblem.h"
#include "game/world/actors/BattleUnit.h"
#include "game/world/actors/GloomFiendUnit.h"
#include "game/world/actors/Hero.h"
#include "game/world/building/BuildingLook.h"
#include "game/world/building/Weapon.h"
#include "game/world/obstacles/ObstacleKind.h"
#include "server/rules/Rulebook.h"

#include <boost/mp11/algorithm.hpp>

namespace Testing {
namespace {

using namespace Velmor::Tarrowind;
using Data::BuildingID;

// Reads the enumerators through Boost.Describe, so Enum must be described to it. A value added to
// that description is then tested with no change here.
template <class Enum>
std::vector<std::pair<Enum, std::string>> Every() {
    std::vector<std::pair<Enum, std::string>> all;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto each) { all.emplace_back(each.value, each.name); });
    return all;
}

/// The game passes over a state, sprite or cue that does not exist, so nothing else would show a wrong name.
class ArtTest : public EngineTest {
protected:
    ArtTest() { _backstage->SetActive(false); }

    /// With its fields set, and none of its behaviour running.
    Ref<Object> Make(const Template& thing) { return thing.Instantiate(_backstage); }

    /// The layers of a building's or an obstacle's figure, without the effects that are hidden at first.
    std::vector<Ref<Animator>> LayersOf(const Object& thing) {
        // The test is on the layer's own flag: everything made here hangs beneath the inactive
        // backstage, so asking whether a layer is active in the whole tree would leave none.
        auto layers = thing.GetAllInChildren<Animator>();
        std::erase_if(layers, [](const Ref<Animator>& layer) { return !layer->object().activeSelf(); });
        EXPECT_FALSE(layers.empty()) << thing.name();
        return layers;
    }

    // A state counts only if its clip has at least one frame, and each point must be on all of its
    // frames. The ASSERT leaves this function alone, so the caller goes on to its next state.
    static void ExpectState(const Animator& animator, const std::string& state,
                            const std::vector<const char*>& points = {}) {
        const Clip* clip = animator.controller()->State(state);
        ASSERT_TRUE(clip && !clip->frames.empty()) << animator.object().path() << " lacks " << state;
        for (const Sprite* frame : clip->frames)
            for (const char* point : points)
                EXPECT_TRUE(frame->Point(point)) << frame->name << " lacks the point " << point;
    }

    void ExpectEveryPose(const Template& actor, const std::vector<const char*>& points) {
        const Ref<Walker> walker = Make(actor)->Get<Walker>();
        // 0 sets neither flag, 1 moves, 2 attacks, and 3 sets neither but passes true to
        // GetAnimationStatePrefix. Both flags are assigned on each turn, so moving is false again
        // by the time attack is set.
        for (const int doing : {0, 1, 2, 3}) {
            walker->moving = doing == 1;
            walker->attack = doing == 2;
            const std::string prefix(walker->GetAnimationStatePrefix(doing == 3));
            for (const auto& [direction, name] : Every<Direction>())
                ExpectState(walker->animator(), prefix + name, points);
        }
    }

    template <class Actor, class Kind>
    void ExpectEveryFighter() {
        // A missing template ends the loop for this Kind, since ASSERT returns from here, but the
        // test still runs its other calls.
        for (const auto& [id, name] : Every<Kind>()) {
            ASSERT_TRUE(Actor::TemplateOf(id)) << name;
            ExpectEveryPose(Actor::TemplateOf(id), {"target", "shoot", "top"});
        }
    }

private:
    Ref<Object> _backstage = Object::Create("Backstage");
};

TEST_F(ArtTest, EveryBuildingHasEveryLevelOfTheServersTables) {
    for (const auto& [id, name] : Every<BuildingID>()) {
        SCOPED_TRACE(name);
        const Ref<Object> building = Make(Template::Load("buildings/" + name));
        const auto layers = LayersOf(*building);
        // The highest level is included: with a highest level of 3, the states run from Level_0 to
        // Level_3.
        for (int level = 0; level <= Server::Rules().buildings.HighestLevel(id); ++level) {
            building->GetAllInChildren<BuildingLook>().at(0)->UseAtlasOf(level);
            for (const Ref<Animator>& layer : layers)
                ExpectState(*layer, fmt::format("Level_{}", level));
            ExpectState(*layers.at(0), fmt::format("Level_{}", level), {"top"});
            // Without a Weapon the loop never starts. With one, level 2 needs 2_0, 2_45 and so on
            // to 2_315, in both the first and the last layer, and only the last must carry the
            // muzzle.
            for (int facing = 0; building->Get<Weapon>() && facing < 360; facing += 45) {
                ExpectState(*layers.front(), fmt::format("{}_{}", level, facing));
                ExpectState(*layers.back(), fmt::format("{}_{}", level, facing), {"muzzle"});
            }
            // Level 0 and the gloomfiendhouse are not asked for an icon.
            if (level > 0 && id != BuildingID::gloomfiendhouse) {
                EXPECT_TRUE(AssetsBank::GetBuildingIcon(id, level)) << "at level " << level;
            }
        }

        // A footprint of 3 asks for plots/bases/green_3 and effects/rubble/3.
        const int width = Server::Rules().Footprint(id);
        for (const char* mark : {"bases/green", "bases/red", "bases/select", "works/site", "works/scaffold"})
            EXPECT_TRUE(Sprite::Find(fmt::format("plots/{}_{}", mark, width))) << mark;
        for (const char* effect : {"destruction", "rubble", "completion"})
            EXPECT_TRUE(Template::Find(fmt::format("effects/{}/{}", effect, width))) << effect;
    }
    EXPECT_TRUE(Controller::Load(tutorial().RuinAnimator)->State("Level_1"));
}

TEST_F(ArtTest, EveryObstacleHasEveryLookAndEveryAreaItsGround) {
    for (const ObstacleKind& kind : obstacleKinds) {
        const auto layers = LayersOf(*Make(Template::Load("obstacles/" + Data::NameOf(kind.type))));
        // Looks count from 1, unlike building levels, and only the first layer has to show them.
        for (int look = 1; look <= kind.looks; ++look) {
            ExpectState(*layers.at(0), fmt::format("Level_{}", look));
            EXPECT_TRUE(AssetsBank::GetBuildingIcon(kind.type, look)) << Data::NameOf(kind.type) << ' ' << look;
        }
    }
    // Areas are numbered from 1, so three campaigns need Campaign_1 to Campaign_3.
    for (size_t area = 1; area <= Server::Rules().published.campaigns.size(); ++area)
        EXPECT_TRUE(Template::Find(fmt::format("Campaigns/Campaign_{}", area))) << area;
}

TEST_F(ArtTest, EveryActorHasEveryPoseInEveryDirection) {
    ExpectEveryFighter<BattleUnit, Data::UnitID>();
    ExpectEveryFighter<Hero, Data::HeroID>();
    ExpectEveryFighter<GloomFiendUnit, Data::GloomFiendID>();
    for (const char* name : {"actors/Builder", "actors/Villager1", "actors/Villager2"})
        ExpectEveryPose(Template::Load(name), {});

    // The construction prefix is written out here, not taken from GetAnimationStatePrefix as in
    // ExpectEveryPose.
    const Ref<Walker> builder = Make(Template::Load("actors/Builder"))->Get<Walker>();
    for (const auto& [direction, name] : Every<Direction>())
        ExpectState(builder->animator(), "Builder_Construction_" + name);
}

TEST_F(ArtTest, EveryKindHasItsIcon) {
    // Kind is deduced from the getter's parameter, so passing the getter also picks the enum to
    // walk. The exception goes by name because the lambda serves several enums; a campaignBoss
    // passes with or without an icon.
    const auto expectIcons = []<class Kind>(const Sprite* (*iconOf)(Kind)) {
        for (const auto& [id, name] : Every<Kind>())
            EXPECT_TRUE(iconOf(id) || name == "campaignBoss") << name;
    };
    expectIcons(AssetsBank::GetUnitIcon);
    expectIcons(AssetsBank::GetHeroIcon);
    expectIcons(AssetsBank::GetGloomFiendIcon);
    expectIcons(AssetsBank::GetSpellIcon);
    expectIcons(AssetsBank::GetLanguageIcon);
    expectIcons(AssetsBank::GetResourceIcon);
    for (int pattern = 0; pattern < Emblem::patternCount; ++pattern)
        EXPECT_TRUE(Sprite::Find(fmt::format("emblems/pattern_{}", pattern))) << pattern;
}

TEST_F(ArtTest, EveryCueHasItsSound) {
    using enum SoundType;
    // The macro supplies the list of cues, and a sound that loads with no length fails too.
    for (const SoundType cue : {TARROWIND_SOUND_TYPES})
        EXPECT_GT(Sound::Load(NameOf(cue))->length, 0) << NameOf(cue);
}

} // namespace
} // namespace Testing
