/*
 * Takes the player from a fresh connection to the game scene. Start connects, and
 * ConnectionResponse then either goes straight to Authenticate or has a profile created, whose
 * accountKnown event leads to Authenticate as well. Authenticate starts LoadGame, a routine that
 * runs over many frames and fills the bar. Until then a failed, lost or unanswered connection ends
 * in OfferRetry, which reloads the start scene; _loading marks the point after which that no
 * longer happens.
 */
#include "app/StartLoading.h"

#include "app/AccountPanel.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/common/AccountBoxes.h"
#include "game/common/MessageBox.h"
#include "game/common/Player.h"
#include "game/common/SceneIndex.h"
#include "net/Client.h"
#include "net/Tessaline.h"
#include "platform/Credentials.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(StartLoading);

namespace {

constexpr float minLoadTime = 2;
/// The share of the bar that follows the real load; the rest fills over what is left of `minLoadTime`.
constexpr float realLoadPortion = 0.8f;

Ref<StartLoading> current;

} // namespace

Ref<StartLoading> StartLoading::instanse() {
    return current;
}

void StartLoading::Describe(Fields& fields) {
    fields.Add(FIELDS(_account, _loadingPanel, _progressBar));
}

void StartLoading::OnCreate() {
    current = this;
    _loadingPanel->SetActive(false);
    _progressBar->SetFill(0);
    _account->accountKnown.Subscribe(this, &StartLoading::Authenticate);
}

void StartLoading::Start() {
    // Both subscriptions come before Connect, so that a result raised during the call is not
    // missed.
    Net::Tessaline::OnConnectingToServerResult.Subscribe(this, &StartLoading::ConnectionResponse);
    Net::Tessaline::SubscribeToDisconnection(this, [this] { OfferRetry(); });
    Net::Tessaline::Connect();
    // Covers a connection that is up but never gets its result. ConnectionResponse cancels the
    // deadline, whatever the result is.
    if (Net::Tessaline::isConnected())
        _handshakeDeadline =
            After(std::chrono::duration<float>(Net::Client::connectTimeout).count(), [this] { OfferRetry(); });
}

void StartLoading::OnDestroy() {
    Net::Tessaline::OnDisconnectedFromServer.Unsubscribe(this);
}

void StartLoading::ConnectionResponse(bool successful) {
    _handshakeDeadline.Cancel();
    if (!successful)
        return OfferRetry();
    // A store that fails to read is not taken for an empty one: that would create a new account on
    // a device that may already have one.
    try {
        if (Platform::Credentials::Get(Player::password_key))
            Authenticate();
        else
            _account->CreateNewProfile();
    } catch (const Platform::CredentialError& failure) {
        AccountBoxes::ShowCredentialFailure(failure);
    }
}

void StartLoading::OfferRetry() {
    // Once the game is on its way, its own disconnect box takes over.
    if (_loading)
        return;
    // Otherwise the deadline could still run out and open the box a second time.
    _handshakeDeadline.Cancel();
    Net::Tessaline::Shutdown();
    const auto retry = [this](int layoutIndex, int) {
        if (layoutIndex != MessageBox::notice)
            return;
        MessageBox::Close();
        _loadingPanel->SetActive(true);
        Scenes::Load(SceneIndex::start);
    };
    MessageBox::Open(MessageBox::notice, MessageBox::usualDim, false, {this, retry}, {""}, {"try again"});
}

void StartLoading::RecoveryPanel() {
    _account->RecoveryPanel();
    _loadingPanel->SetActive(false);
}

// May be called more than once: the exchange lets only the first call start a load, since _loading
// is never set back.
void StartLoading::Authenticate() {
    _loadingPanel->SetActive(true);
    _account->Hide();
    if (!std::exchange(_loading, true))
        Run(LoadGame());
}

Routine StartLoading::LoadGame() {
    const double startTime = Time::sinceLaunch();
    co_await EndOfFrame();

    const auto load = Scenes::LoadInBackground(SceneIndex::game);
    load->Hold();
    for (bool read = false; !read;) {
        // Progress is scaled to the point where the scene is read: halfway there the bar stands at
        // 0.4. The pass that finds it read still draws 0.8 and waits a frame.
        read = load->progress() >= SceneLoad::progressWhenRead;
        _progressBar->SetFill(Saturate(load->progress() / SceneLoad::progressWhenRead) * realLoadPortion);
        co_await NextFrame();
    }

    // If loading took 0.5 s, 1.5 s remain and the bar goes on from mix(1, 0.8, 0.75) = 0.85 up to
    // 1. After a load of 2 s or more the loop is skipped.
    for (double remaining = minLoadTime - (Time::sinceLaunch() - startTime); remaining > 0;) {
        _progressBar->SetFill(glm::mix(1.f, realLoadPortion, static_cast<float>(remaining) / minLoadTime));
        remaining -= Time::delta();
        co_await NextFrame();
    }
    _progressBar->SetFill(1);
    load->Release();
}

} // namespace Velmor::Tarrowind
