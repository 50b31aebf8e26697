#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class AccountPanel;

/// The start scene: it connects, makes sure that this device knows an account, and loads the game behind a bar.
class StartLoading final : public Component {
public:
    static Ref<StartLoading> instanse();

    /// Shows the forms that create or recover an account. Starting up never does: a new device just gets a new one.
    void RecoveryPanel();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void ConnectionResponse(bool successful);
    void OfferRetry();
    void Authenticate();
    Routine LoadGame();

    Ref<AccountPanel> _account;
    Ref<Object> _loadingPanel;
    Ref<Image> _progressBar;

    Task _handshakeDeadline;
    bool _loading = false;
};

} // namespace Velmor::Tarrowind
