/*
 * Runs the settings screen, from the volume sliders to the deletion of the account. Open refreshes
 * the e-mail row and the language each time, while the name follows headerChanged. The sliders
 * work in positions from 0 to 1 and the sound manager in decibels, so each volume passes through
 * DecibelsAt or PositionOf. Renaming and deletion ask through a message box, and the free
 * functions here handle its answers. `_active` turns false when closing starts, before the panel
 * has faded.
 */
#include "game/screens/settings/UI_Settings.h"

#include "ads/Corvanta.h"
#include "data/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"
#include "game/common/AssetsBank.h"
#include "game/common/LanguageSwitch.h"
#include "game/common/MessageBox.h"
#include "game/common/NameCheck.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/common/UI_Animator.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/settings/EmailLink.h"
#include "game/screens/settings/UI_PrivacyPolicy.h"
#include "game/world/OpenScreens.h"
#include "platform/Credentials.h"
#include "platform/Device.h"
#include "protocol/AccountMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Settings);

namespace {

// The floor in decibels, which stands for a slider at 0.
constexpr float silence = -80;
/// Loudness halves with every 10 dB, so a slider at its middle sounds half as loud.
constexpr float decibelsPerHalving = 10;

// Position 1 gives 0 dB, 0.5 gives -10 and 0.25 gives -20. At 0 the logarithm is minus infinity,
// which the maximum turns into -80.
float DecibelsAt(float position) {
    return std::max(decibelsPerHalving * std::log2(position), silence);
}

// The inverse of DecibelsAt: -10 dB gives 0.5. The floor needs its own case, since the formula
// would give about 0.004 at -80 and leave the slider just short of its end.
float PositionOf(float decibels) {
    return decibels > silence ? std::exp2(decibels / decibelsPerHalving) : 0;
}

void NameEntered(int layoutIndex, int buttonIndex) {
    // A report from any other layout, such as the box having closed, carries no name to read.
    if (layoutIndex != MessageBox::nameEntry)
        return;
    const std::string name = Data::Trim(MessageBox::GetInputValue(MessageBox::nameEntry, 0));
    // Closed for either button, after the name has been read and before a notice may open, so that
    // the notice is not closed along with it.
    MessageBox::Close();
    if (buttonIndex != 0)
        return;
    if (const auto refusal = CheckName(name))
        MessageBox::Notice(text(refusal->english, refusal->persian));
    else
        Send(Request::Rename{Data::EncodeString(name)});
}

void DeletionAnswered(int layoutIndex, int buttonIndex) {
    if (layoutIndex != MessageBox::deletion)
        return;
    MessageBox::Close();
    if (buttonIndex != 0)
        return;
    // The one step that can fail comes first: a password that outlived its account would bar every later login.
    try {
        Platform::Credentials::Delete(Player::password_key);
    } catch (const Platform::CredentialError& error) {
        // Nothing has been sent or erased besides the attempt on the password, so the player keeps
        // the account and can try again.
        return MessageBox::Notice(error.what());
    }
    // Reached only once the stored password is gone. The request goes out before the game
    // restarts.
    Send(Request::DeleteAccount{Platform::Device::UniqueId()});
    Player::RestartGame();
    Settings::DeleteAll();
}

} // namespace

void UI_Settings::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _emailLink, _musicSlider, _soundSlider, _nameText, _languageText, _languageIcon));
    fields.Action("Open", this, &UI_Settings::Open);
    fields.Action("Close", this, &UI_Settings::Close);
    fields.Action("Rename", this, &UI_Settings::RenameClicked);
    fields.Action("DeleteAccount", this, &UI_Settings::DeleteAccount);
    fields.Action("SwitchLanguage", this, &UI_Settings::SwitchLanguage);
    fields.Action("PrivacyPolicy", this, &UI_Settings::PrivacyPolicyClicked);
}

void UI_Settings::OnCreate() {
    _instance = this;
    SetActive(_elements, false);
    OpenScreens::Watch(Screen::settings, this, _active);
    homeEvents.openSettings.Subscribe(this, &UI_Settings::Open);
    // The settings belong to the main screen: a battle or a replay that takes the stage closes them, without an ad.
    homeEvents.armyCalledUp.Subscribe(this, [this] {
        if (!_active)
            return;
        _active = false;
        _elements->Close();
    });
    Player::events.headerChanged.Subscribe(this, &UI_Settings::ShowName);

    // The sliders take the current volumes before their listeners are attached below, so placing
    // them cannot write a volume back.
    _musicSlider->SetValue(PositionOf(SoundManager::musicVolume()));
    _soundSlider->SetValue(PositionOf(SoundManager::soundSfxVolume()));
    _musicSlider->onValueChanged.Subscribe(this, [](float at) { SoundManager::SetMusicVolume(DecibelsAt(at)); });
    _soundSlider->onValueChanged.Subscribe(this, [](float at) { SoundManager::SetSoundSfxVolume(DecibelsAt(at)); });
    // Plays once on release, as a sample of the new loudness, and not at each step of the drag.
    _soundSlider->onPointerUp.Subscribe(this, [] { SoundManager::PlaySound(SoundType::UIClick); });
}

void UI_Settings::Open() {
    // Drops an edit left unfinished the last time, so the row opens read-only with the account's
    // address.
    _emailLink->Reset();
    _languageText->SetText(Language::GetLanguageName(Language::language()));
    _languageIcon->SetSprite(AssetsBank::GetLanguageIcon(Language::language()));
    Corvanta::hideBanner();
    _active = true;
    _elements->Open();
}

void UI_Settings::Close() {
    SoundManager::PlaySound(SoundType::UIClick);
    // Cleared before the panel fades, which lets PrivacyPolicyClicked turn down a late tap.
    _active = false;
    _elements->Close();
    Corvanta::ShowInterestitial(Corvanta::Placeholders::Default);
}

void UI_Settings::ShowName() {
    // Runs at each headerChanged, whether or not the settings are open, so Open does not need to
    // set the name.
    _nameText->SetText(Data::DecodeString(Player::instanse()->data->name));
}

void UI_Settings::RenameClicked() {
    SoundManager::PlaySound(SoundType::UIClick);
    MessageBox::Open(MessageBox::nameEntry, MessageBox::usualDim, true, NameEntered,
                     {text("Enter the name.", "نام را وارد کنید.")}, {text("Confirm", "تأیید"), text("Cancel", "لغو")},
                     {}, {text("Your Name", "")});
}

void UI_Settings::DeleteAccount() {
    SoundManager::PlaySound(SoundType::UIClick);
    MessageBox::Open(MessageBox::deletion, MessageBox::usualDim, true, DeletionAnswered,
                     {"Are you sure you want to delete your account, your all progress will be lost and your account "
                      "will be deleted in 30 days."},
                     {"yes delete", "no"});
}

void UI_Settings::SwitchLanguage() {
    SoundManager::PlaySound(SoundType::UIClick);
    LanguageSwitch::instanse()->Open();
}

void UI_Settings::PrivacyPolicyClicked() {
    // A tap on the fading settings comes too late.
    if (!_active)
        return;
    SoundManager::PlaySound(SoundType::UIClick);
    UI_PrivacyPolicy::instanse()->Open();
}

} // namespace Velmor::Tarrowind
