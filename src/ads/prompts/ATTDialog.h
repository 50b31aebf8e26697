#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Tarrowind::Ads {

/// Explains the platform's question about tracking, and passes the answer on.
class ATTDialog final : public Engine::Component {
public:
    void OKClicked();
    void AuthorizationTrackingReceived(int status);

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    Engine::Ref<Engine::Object> _portrait, _landscape;
};

} // namespace Velmor::Tarrowind::Ads
