#include "game/story/tutorial/Progress.h"

#include "game/screens/army/UI_SummonPortal.h"

namespace Velmor::Tarrowind {

namespace {

/// The id of the account whose progress the settings hold.
constexpr char owner[] = "TutorialAccount";

/// Every key that the tutorials and their hooks read or write, and the hero portal's summon under way, which would
/// give another account its hero. The language, the sound, the consent and the ads' counters belong to the computer.
constexpr const char* keys[] = {
    Progress::treeCleared,
    Progress::blaster,
    Progress::gloomfiendsAttack,
    Progress::portal,
    Progress::hero,
    Progress::cabin,
    Progress::camp,
    Progress::barracks,
    Progress::unitsTrained,
    Progress::powerPlant,
    Progress::pvp,
    Progress::completed,
    Progress::buildStorages,
    Progress::upgradeBarracks,
    Progress::improveBase,
    Progress::pveAttack,
    Progress::pveDefence,
    Progress::heroSummoned,
    UI_SummonPortal::taskStartTime_key,
};

} // namespace

void Progress::Claim(int64_t accountID) {
    const std::string id = std::to_string(accountID);
    if (Settings::HasKey(owner) && Settings::GetString(owner) != id)
        for (const char* key : keys)
            Settings::DeleteKey(key);
    Settings::SetString(owner, id);
}

} // namespace Velmor::Tarrowind
