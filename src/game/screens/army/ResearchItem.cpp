/*
 * Paints one research entry as an offer, a countdown or the maximum, going by the offer that the
 * subclass finds for the next level and by the end of a running research. Initialize chooses the
 * state and may be called again whenever the data changes. Update counts a running research down
 * and goes back to Initialize at its end, while Clicked only sends the request.
 */
#include "game/screens/army/ResearchItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/Tools.h"
#include "protocol/ArmyMessages.h"

namespace Velmor::Tarrowind {

void ResearchItem::Describe(Fields& fields) {
    fields.Add(FIELDS(_button, _icon, _resourceIcon, _titleText, _resourceText, _levelText, _maxLevelText, _reqTimeText,
                      _timeText, _normalPanel, _maxPanel, _researchingPanel));
    fields.Action("Clicked", this, &ResearchItem::Clicked);
    fields.Action("Info", this, &ResearchItem::Info);
}

void ResearchItem::Initialize() {
    _titleText->SetText(title());
    if (const Sprite* sprite = icon())
        _icon->SetSprite(sprite);

    const int level = subject().level();
    const std::optional<Offer> offer = OfferOf(level + 1);
    // Without a next level a running end is ignored, so just one of the three panels shows.
    _endResearch = offer ? subject().runningUntil() : std::nullopt;
    _maxPanel->SetActive(!offer);
    _researchingPanel->SetActive(_endResearch.has_value());
    _normalPanel->SetActive(offer && !_endResearch);
    // Off in every state; only SetupItem may switch it on again.
    _button->SetInteractable(false);
    // Only an offer that cannot be taken is grey.
    _button->greysOut = _normalPanel->activeSelf();

    if (!offer)
        _maxLevelText->SetText(fmt::format("+{}", level));
    else if (_endResearch)
        _timeText->SetText("");
    else
        SetupItem(level, *offer);
}

void ResearchItem::SetupItem(int level, const Offer& offer) {
    _reqTimeText->SetText(Tools::SecondsToTimeFormat(offer.seconds));
    _levelText->SetText(fmt::format("+{}", level));
    ShownCost::Of(offer.price).Show(*_resourceIcon, *_resourceText);
    _button->SetInteractable(unlocked() && Player::instanse()->CanAfford(offer.price));
}

void ResearchItem::Clicked() {
    // Stops a second request from a quick second tap; the next Initialize judges the price anew.
    _button->SetInteractable(false);
    const ResearchSubject research = subject();
    Send(Request::Research{research.type, research.globalID});
}

void ResearchItem::Update() {
    if (!_endResearch)
        return;
    if (const double left = Player::instanse()->data->nowTime.SecondsUntil(*_endResearch); left > 0)
        _timeText->SetText(Tools::SecondsToTimeFormat(left));
    else
        Initialize();
}

} // namespace Velmor::Tarrowind
