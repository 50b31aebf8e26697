/*
 * Registers the game's remote-value callbacks with the facade as the scene starts. They are static
 * and use no state of the component, so they can still run after it has been destroyed.
 */
#include "samples/SetFirebaseDefaults.h"

#include "ads/Corvanta.h"
#include "engine/scene/Fields.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind::Samples {

REGISTER_COMPONENT(SetFirebaseDefaults);

void SetFirebaseDefaults::Start() {
    // The facade owns the callbacks, since their answers may come after this scene has gone.
    Corvanta& facade = *Corvanta::Instance();
    facade.setFirebaseRemoteFuntionsForGameLogic(&facade, setFirebaseRemoteDefaults, fetchFirebaseRemoveValues);
    facade.setByteFuntionsForGameLogic(&facade, BtyeBrewRemoteSuccessMethod);
}

void SetFirebaseDefaults::setFirebaseRemoteDefaults(Platform::RemoteConfig::Defaults& defaults) {
    spdlog::info("customRemote");
    // The sample calls in FacadeCalls ask for these same keys, so a renamed key has to change
    // there too.
    defaults.insert({{"Var`", 1}, {"Var1", 2}, {"Var2", 3}, {"Var3", 4}});
    spdlog::info("customRemote End");
}

void SetFirebaseDefaults::fetchFirebaseRemoveValues() {
    spdlog::info("fetchRemoteValues");
}

} // namespace Velmor::Tarrowind::Samples
