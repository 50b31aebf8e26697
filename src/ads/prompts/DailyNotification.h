#pragma once

#include "ads/Single.h"
#include "engine/scene/Component.h"

namespace Velmor::Tarrowind::Ads {

/// Reminds the player of the game `Hours` after its last launch, and as often again after that.
class DailyNotification final : public Engine::Component, public Single<DailyNotification> {
public:
    void ScheduleCustom();

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    int NotificationID = 1234;
    int Hours = 0;
    std::string MessageText;
};

} // namespace Velmor::Tarrowind::Ads
