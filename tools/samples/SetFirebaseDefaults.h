#pragma once

#include "engine/scene/Component.h"
#include "platform/services/RemoteConfig.h"

namespace Velmor::Tarrowind::Samples {

/// Shows how a game adds remote values of its own. It belongs in the framework's first scene.
class SetFirebaseDefaults final : public Engine::Component {
public:
    static void setFirebaseRemoteDefaults(Platform::RemoteConfig::Defaults& defaults);
    /// The place to read them.
    static void fetchFirebaseRemoveValues();
    static void BtyeBrewRemoteSuccessMethod() {}

private:
    void Start() override;
};

} // namespace Velmor::Tarrowind::Samples
