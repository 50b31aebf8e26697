/*
 * Pins down the tables behind sounds, icons and names. The tests walk the ids one by one and then
 * step just past the end of a list, where a lookup must give nothing or a general name. Sounds are
 * counted through the audio event, and vibrations through the headless host.
 */
#include "engine/audio/Audio.h"
#include "game/common/AssetsBank.h"
#include "game/common/ServicesTest.h"
#include "game/common/SoundManager.h"
#include "platform/desktop/HeadlessDesktop.h"

namespace Testing {
namespace {

using Data::BuildingID;
using Data::valuesOf;
using CataloguesTest = ServicesTest;

TEST_F(CataloguesTest, EveryCueHasItsClipAndFiveVibrate) {
    std::vector<std::string> played;
    Audio::current().played.Subscribe(Player::instanse().get(),
                                      [&](const Sound& sound) { played.push_back(sound.name); });
    // Cues are tried by number up to BuildingPlace, so one added after it would not be covered.
    for (int cue = 0; cue <= static_cast<int>(SoundType::BuildingPlace); ++cue)
        SoundManager::PlaySound(static_cast<SoundType>(cue));

    ASSERT_EQ(played.size(), 71);
    // A fixed position in the list catches a cue that has shifted its neighbours.
    EXPECT_EQ(played[53], "UIClick");
    EXPECT_EQ(host->headlessDesktop().vibrations.size(), 5);
}

TEST_F(CataloguesTest, EverythingHasItsIconButForALevelOutsideItsList) {
    using namespace AssetsBank;
    // Both sides are booleans, so gloomfiendhouse must have no icon just as strictly as the others
    // must have one.
    for (const BuildingID id : valuesOf<BuildingID>)
        EXPECT_EQ(GetBuildingIcon(id) != nullptr, id != BuildingID::gloomfiendhouse) << Data::NameOf(id);
    const auto allHaveOne = [](const auto& ids, auto lookUp) { return std::ranges::all_of(ids, lookUp); };
    EXPECT_TRUE(allHaveOne(valuesOf<Data::UnitID>, GetUnitIcon));
    EXPECT_TRUE(allHaveOne(valuesOf<Data::SpellID>, GetSpellIcon));
    EXPECT_TRUE(allHaveOne(valuesOf<Data::HeroID>, GetHeroIcon));
    EXPECT_TRUE(allHaveOne(valuesOf<ResourceKind>, GetResourceIcon));

    // Level 21 is the last obstacle with an icon, and 22 falls outside the list.
    EXPECT_NE(GetBuildingIcon(BuildingID::obstacle, 21), nullptr);
    EXPECT_EQ(GetBuildingIcon(BuildingID::obstacle, 22), nullptr);
    EXPECT_EQ(GetBuildingIcon(BuildingID::wall, 0), nullptr);
    EXPECT_EQ(GetBuildingIcon(BuildingID{30}), nullptr);
}

TEST_F(CataloguesTest, NamesFollowTheLevelAndAreEnglishOrEmpty) {
    const std::tuple<BuildingID, int, const char*> names[] = {
        {BuildingID::bunker, 9, "Lightning Tower"}, {BuildingID::decoration, 3, "Yellow Flower Bed"},
        {BuildingID::decoration, 0, "Decoration"},  {BuildingID::obstacle, 10, "Gloom Slime"},
        {BuildingID::obstacle, 22, "Obstacle"},     {BuildingID::obstacle3x3, 3, "Ruines"},
        {BuildingID::decore_tree, 1, "Tree"},       {BuildingID{30}, 1, ""},
    };
    // A level outside its list falls back to the general name, as with obstacle 22, while the id
    // 30 gives an empty one.
    for (const auto& [id, level, name] : names)
        EXPECT_EQ(Language::GetBuildingName(id, level), name);

    for (const int stored : {7, 8, -1}) {
        Settings::SetInt("language", stored);
        Language::Load();
        // The two names are joined, so the result is empty only if both are.
        EXPECT_EQ(Language::GetBuildingName(BuildingID::obstacle, 1) + Language::GetUnitName(Data::UnitID::tiny), "");
        EXPECT_EQ(Settings::GetInt("language"), stored);
    }

    Settings::SetString("language", "persian");
    Language::Load();
    EXPECT_EQ(Language::language(), LanguageID::english);
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Settings::GetInt("language", -1), 0);
}

} // namespace
} // namespace Testing
