/*
 * Opens the final message boxes, each with its text, its dimming and the one thing its button
 * does. A refusal, a disconnection and a credential failure lead to a restart of the game, an
 * expired version to the player's update handling, and a ban to quitting. Callers only choose the
 * function; what follows happens in the callback once the button is pressed.
 */
#include "game/common/AccountBoxes.h"

#include "engine/Runtime.h"
#include "game/common/Language.h"
#include "game/common/MessageBox.h"
#include "game/common/Player.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind::AccountBoxes {

namespace {
constexpr float darkerDim = 0.9f;
}

void ShowRefusal() {
    MessageBox::OpenFinal(MessageBox::alert, MessageBox::usualDim,
                          text("Failed to authenticate your account.", "احراز حویت شما با خطا مواجه شد."),
                          text("OK", "باشه"), Player::RestartGame);
}

// The text does not go through `text`, so it is English in every language. The Player is looked up
// when the button is pressed, not when the box opens.
void ShowExpiredVersion() {
    MessageBox::OpenFinal(MessageBox::notice, darkerDim,
                          "This version is expired. Please download the new version of the game.", "Update",
                          [] { Player::instanse()->UpdateButton(); });
}

void ShowBan() {
    MessageBox::OpenFinal(MessageBox::notice, darkerDim,
                          text("Your account has been banned. Please contact us for more information.",
                               "حساب شما مسدود شده است. لطفاً جهت کسب اطلاعات بیشتر با ما تماس بگیرید."),
                          text("Exit", "خروج"), [] { Runtime::current().Quit(); });
}

void ShowDisconnection() {
    MessageBox::OpenFinal(MessageBox::disconnection, MessageBox::usualDim, "", "", Player::RestartGame);
}

// The exception's own message goes to the log only; the player sees a general text that says what
// to do.
void ShowCredentialFailure(const std::exception& failure) {
    spdlog::error("The credential store cannot be used: {}", failure.what());
    MessageBox::OpenFinal(MessageBox::alert, MessageBox::usualDim,
                          text("Your account's password cannot be read or saved. Unlock your key ring and try again.",
                               "رمز حساب شما خوانده یا ذخیره نمی‌شود. "
                               "قفل دسته‌کلید را باز کنید و دوباره تلاش کنید."),
                          text("try again", "تلاش دوباره"), Player::RestartGame);
}

} // namespace Velmor::Tarrowind::AccountBoxes
