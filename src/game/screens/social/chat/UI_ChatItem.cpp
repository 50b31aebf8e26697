/*
 * Fills one chat row from a message: the author's colour, the readable name and text, and the
 * time. Its options strip opens and closes on a click, each time making `UI_Chat` lay out the list
 * again, and its report button passes on only the message id.
 */
#include "game/screens/social/chat/UI_ChatItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/SoundManager.h"
#include "game/screens/social/UI_Chat.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/parts/PlayerTexts.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_ChatItem);

namespace {

std::locale DesktopLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        // The desktop names a locale that is not installed.
        return std::locale::classic();
    }
}

/// The date and the time of day, as the desktop writes them.
std::string Timestamp(Data::DateTime time) {
    // Static, so the locale is looked up once, on first use, and not for each message.
    static const std::locale locale = DesktopLocale();
    const Data::DateTime::Calendar at = time.calendar();
    std::tm fields{};
    // `std::tm` counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    fields.tm_year = at.year - 1900;
    fields.tm_mon = at.month - 1;
    fields.tm_mday = at.day;
    fields.tm_hour = at.hour;
    fields.tm_min = at.minute;
    fields.tm_sec = at.second;

    std::ostringstream stamp;
    stamp.imbue(locale);
    stamp << std::put_time(&fields, "%x %X");
    return stamp.str();
}

} // namespace

void UI_ChatItem::Describe(Fields& fields) {
    fields.Add(FIELDS(_options, _nameText, _messageText, _timeText, _background, _yourColor, _othersColor, _allyColor));
    fields.Action("OptionsClicked", [this] { ShowOptions(!_options->activeSelf()); });
    fields.Action("ReportClicked", [this] { UI_Chat::instanse()->Report(id()); });
    fields.Action("CancelClicked", this, &UI_ChatItem::CancelClicked);
}

void UI_ChatItem::Inirialize(const Data::CharMessage& data) {
    const Data::Player& player = *Player::instanse()->data;
    _data = data;
    _background->SetColor(data.accountID == player.id ? _yourColor : _othersColor);
    _nameText->SetText(PlainName(data.name));
    _messageText->SetText(DecodedMessage(data.message));
    // A time that cannot be parsed is replaced by the player's current time, so the row still
    // shows a date.
    _timeText->SetText(Timestamp(Data::DateTime::Parse(data.time).value_or(player.nowTime)));
}

void UI_ChatItem::UpdareColor() {
    const Membership reader = Membership::OfPlayer();
    const Color others = reader.BelongsTo(_data.clanID) ? _allyColor : _othersColor;
    // Authorship is tested last and wins: the player's own messages keep their colour, though
    // their clan matches as well.
    _background->SetColor(_data.accountID == reader.accountID ? _yourColor : others);
}

void UI_ChatItem::ShowOptions(bool shown) {
    SoundManager::PlaySound(SoundType::UIClick);
    _options->SetActive(shown);
    // Showing or hiding the strip changes what the list has to fit, and `Reveal` needs the strip's
    // new place, so the layout cannot wait for the end of the frame.
    UI_Chat::instanse()->RefreshList();
    if (shown)
        object().GetInParents<ScrollList>()->Reveal(*_options->Get<Widget>());
}

} // namespace Velmor::Tarrowind
