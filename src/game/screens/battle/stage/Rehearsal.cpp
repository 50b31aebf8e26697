/*
 * Makes and at once destroys one object from each template in the listed folders and from the
 * single templates, after asking for the two atlases and before preloading the battle's sounds.
 * The objects serve only to have their templates' contents read.
 */
#include "game/screens/battle/stage/Rehearsal.h"

#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/graphics/Atlas.h"
#include "engine/scene/Template.h"
#include "game/common/Prelude.h"
#include "game/common/SoundType.h"

namespace Velmor::Tarrowind {

namespace {

constexpr std::array folders{"actors/units",    "actors/heroes",  "actors/gloomfiends",
                             "effects/shots",   "effects/hits",   "effects/deaths",
                             "effects/muzzles", "effects/rubble", "effects/destruction"};
// Named singly, because they lie directly in effects, which the folder loop does not list.
constexpr std::array singles{"effects/Drop", "effects/Spell", "effects/ZapPulse"};

using enum SoundType;
constexpr std::array cues{UnitReady,     MudcladDrop,  MudcladAttack,  ScoutDrop,     TinyDrop,
                          TinyAttack,    UnitDeath,    SylvaDrop,      SylvaAttack,   SylvaDeath,
                          FungulsAttack, FungulsDeath, DrebblerFire,   DrebblerDeath, ProwlerAttack,
                          ProwlerDeath,  BlasterFire,  JavelineerFire, NukeFire,      BuildingDestroy};

/// What a template names is read only when an object is made from it.
void Rehearse(const std::filesystem::path& name) {
    // Template names use forward slashes, which generic_string gives on Windows too.
    Template::Load(name.generic_string()).Instantiate()->Destroy();
}

} // namespace

void RehearseBattle() {
    Atlas::Preload("actors");
    Atlas::Preload("effects");
    // The stem drops the extension: a file x.json in effects/hits is rehearsed as effects/hits/x.
    // A missing folder throws.
    for (const std::filesystem::path folder : folders)
        for (const auto& file : std::filesystem::directory_iterator(Assets::Path("templates" / folder)))
            Rehearse(folder / file.path().stem());
    std::ranges::for_each(singles, Rehearse);
    for (const SoundType cue : cues)
        Audio::current().Preload(*Sound::Load(NameOf(cue)));
}

} // namespace Velmor::Tarrowind
