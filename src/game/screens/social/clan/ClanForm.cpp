/*
 * Runs one form for both founding a clan and editing one. `CreateOpen` copies the clan into
 * `_clanToSave` and loads the input and the steppers from it. After that the steppers hold the
 * numbers, the colour picker writes into the copy, and `CreateConfirm` joins both into a request.
 * `_editingProfile` chooses the button's condition, the cost panel and the kind of request. A
 * successful answer closes the whole clan screen.
 */
#include "game/screens/social/clan/ClanForm.h"

#include "data/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Language.h"
#include "game/common/MessageBox.h"
#include "game/common/Price.h"
#include "game/common/Send.h"
#include "game/common/Tools.h"
#include "game/screens/social/UI_Clan.h"
#include "game/screens/social/clan/Stepper.h"
#include "game/screens/social/clan/UI_ColorPicker.h"
#include "game/screens/social/parts/Emblem.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/parts/PlayerTexts.h"
#include "game/screens/social/parts/ResultNotice.h"
#include "protocol/SocialMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(ClanForm);

namespace {

constexpr ResultNotice createNotices[] = {
    alreadyInClan,
    joinedTooRecently,
    {4, "You don't have enough resources.", "منابع کافی ندارید."},
    {ResultNotice::anyOther, "Failed to create the clan.", "ایجاد قبیله با خطا مواجه شد."},
};

constexpr ResultNotice editNotices[] = {
    {2, "You don't have permission to edit the clan.", "شما اجازه ویرایش مشخصات قبیله را ندارید."},
    {ResultNotice::anyOther, "Failed to edit the clan."},
};

// Ends both kinds of request. A refusal shows its notice and leaves the form open with its input,
// so the player can change something and confirm again. Success asks for fresh player data before
// closing.
void Conclude(std::span<const ResultNotice> refusals, int result) {
    if (result != Answer::success)
        return ShowResult(refusals, result);
    Player::instanse()->RushSyncRequest();
    UI_Clan::instanse()->Close();
}

// Overrides just the name and the town hall level; the other fields keep the defaults of the
// record.
Data::Clan BlankClan() {
    Data::Clan clan;
    clan.name.clear();
    clan.minTownhallLevel = 1;
    return clan;
}

} // namespace

void ClanForm::Describe(Fields& fields) {
    fields.Add(FIELDS(_createName, _emblem, _joinType, _minTrophies, _minTownhallLevel, _pattern));
    fields.Add(FIELDS(_createJoinText, _createTrophiesText, _createHallText, _createPatternText, _createCostPanel,
                      _createCostText, _createConfirm));
    fields.Action("ShowSteppers", this, &ClanForm::ShowSteppers);
    fields.Action("ChangePatternColor", [this] { ChangeColor(_emblem->icon(), _clanToSave.patternColor); });
    fields.Action("ChangeBackgroundColor", [this] { ChangeColor(_emblem->background(), _clanToSave.backgroundColor); });
    fields.Action("CreateConfirm", this, &ClanForm::CreateConfirm);
}

void ClanForm::OnLoaded() {
    // Patterns are numbered from 0 but shown from 1. With 10 of them the stepper would stop at 9,
    // and the text would run from 1/10 to 10/10.
    _pattern->max = Emblem::patternCount - 1;
    Player::Answered<Answer::CreateClan>().Subscribe(this,
                                                     [](const auto& it) { Conclude(createNotices, it.response); });
    Player::Answered<Answer::EditClan>().Subscribe(this, [](const auto& it) { Conclude(editNotices, it.response); });
}

void ClanForm::CreateOpen(bool edit) {
    UI_Clan& screen = *UI_Clan::instanse();
    _editingProfile = edit;
    // A copy, so that changes which are never confirmed do not touch the profile that the screen
    // holds.
    _clanToSave = screen.profileClan ? *screen.profileClan : BlankClan();
    // Done before the emblem and the pattern stepper read these fields below.
    Emblem::Repair(_clanToSave.pattern, _clanToSave.patternColor, _clanToSave.backgroundColor);

    _createName->SetText(DecodedName(_clanToSave.name));
    // Read back from the input, which may alter the text it is given. `CreateConfirm` compares
    // against this to tell whether the name was touched.
    _shownName = _createName->text();
    _emblem->Show(_clanToSave);
    _joinType->value = static_cast<int>(_clanToSave.joinType);
    _minTrophies->value = _clanToSave.minTrophies;
    _minTownhallLevel->value = _clanToSave.minTownhallLevel;
    _pattern->value = _clanToSave.pattern;
    // Reads the stepper values, so it has to follow the assignments above.
    ShowSteppers();
    ShowTerms();
    screen.ShowOnly(*this);
}

void ClanForm::ShowTerms() {
    // Gold equal to the price is enough. It matters only for founding a clan; editing depends on
    // the player's rank and hides the cost.
    const bool affordable = Player::instanse()->gold() >= Data::clanCreatePrice;
    _createConfirm->SetInteractable(_editingProfile ? Membership::OfPlayer().May(Data::clanRanksWithEditPermission)
                                                    : affordable);
    _createCostPanel->SetActive(!_editingProfile);
    _createCostText->SetText(std::to_string(Data::clanCreatePrice));
    TintPrice(*_createCostText, affordable);
}

void ClanForm::ShowSteppers() {
    UpdateCreateJoinType();
    _createTrophiesText->SetText(std::to_string(_minTrophies->value));
    _createHallText->SetText(std::to_string(_minTownhallLevel->value));
    _createPatternText->SetText(fmt::format("{}/{}", _pattern->value + 1, Emblem::patternCount));
    // Previews the pattern without writing it to `_clanToSave`; `Submit` takes it from the
    // stepper.
    _emblem->ShowPattern(_pattern->value);
}

void ClanForm::UpdateCreateJoinType() {
    using enum Data::ClanJoinType;
    // The stepper's number is read as the enum itself. A value outside these three would leave the
    // text as it was.
    switch (Data::ClanJoinType{_joinType->value}) {
    case AnyoneCanJoin: return _createJoinText->SetText(text("Anyone Can Join", "همه میتوانند عضو شوند"));
    case TakingJoinRequests: return _createJoinText->SetText(text("Request Only", "فقط با درخواست"));
    case NotAcceptingNewMembers: return _createJoinText->SetText(text("Closed", "بسته شده"));
    }
}

void ClanForm::ChangeColor(Image& part, std::string& hex) {
    // The picker answers later, so the image is held by a `Ref` and checked again then. `hex`
    // refers to a field of `_clanToSave`, which is how a picked colour reaches `Submit`. Without a
    // pick, both stay as they are.
    UI_ColorPicker::instanse()->Open(part.color(), [part = Ref<Image>(&part), &hex](bool picked, Color color) {
        if (!picked || !part)
            return;
        hex = Tools::ColorToHex(color);
        part->SetColor(color);
    });
}

// One body serves both requests because they share these field names. Designated initialisers must
// follow the order in which the fields are declared, so a reordered message has to be matched
// here.
template <class Message>
void ClanForm::Submit(const std::string& encodedName) const {
    Send(Message{.name = encodedName,
                 .minTrophies = _minTrophies->value,
                 .minTownhallLevel = _minTownhallLevel->value,
                 .pattern = _pattern->value,
                 .background = _clanToSave.background,
                 .patternColor = _clanToSave.patternColor,
                 .backgroundColor = _clanToSave.backgroundColor,
                 .joinType = Data::ClanJoinType{_joinType->value}});
}

// The length check covers both uses of the form. When editing, the raw input is compared with
// `_shownName`, so even an added space counts as a change, though the name is then sent trimmed.
void ClanForm::CreateConfirm() {
    constexpr int least = Data::clanNameMinLength;
    // Trimmed before it is measured, so spaces around a name do not help it reach the minimum: "
    // ab " counts as two characters.
    const std::string name = Data::Trim(_createName->text());
    if (Data::TextLength(name) < least)
        MessageBox::Notice(text(fmt::format("Clan name should not be less than {} characters.", least),
                                fmt::format("اسم قبیله نباید کمتر از {} کاراکتر باشد.", least)));
    else if (!_editingProfile)
        Submit<Request::CreateClan>(Data::EncodeString(name));
    else if (_createName->text() == _shownName)
        // Left alone, the name goes back as it is stored, even where the input shows it with a space or without a
        // control character.
        Submit<Request::EditClan>(_clanToSave.name);
    else
        Submit<Request::EditClan>(Data::EncodeString(name));
}

} // namespace Velmor::Tarrowind
