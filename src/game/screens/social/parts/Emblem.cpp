/*
 * Turns a clan's pattern number and two hex colours into an icon sprite and two tints. `Show`
 * passes its values through `Repair` before it loads or parses anything, so a bad number or colour
 * becomes a default.
 */
#include "game/screens/social/parts/Emblem.h"

#include "data/SocialRecords.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Tools.h"
#include "game/screens/social/parts/PlayerTexts.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(Emblem);

namespace {

void RepairColor(std::string& hex, Color fallback) {
    constexpr size_t digits = 6;
    // Six digits with nothing before them: "ff0000" is kept, while "#ff0000" has seven characters
    // and gives way to the fallback.
    if (hex.size() != digits || hex.find_first_not_of("0123456789ABCDEFabcdef") != hex.npos)
        hex = Tools::ColorToHex(fallback);
}

} // namespace

void Emblem::Describe(Fields& fields) {
    fields.Add(FIELDS(_background, _icon));
    fields.Optional(FIELDS(_clanName));
}

void Emblem::Repair(int32_t& pattern, std::string& patternColor, std::string& backgroundColor) {
    if (pattern < 0 || pattern >= patternCount)
        pattern = 0;
    RepairColor(patternColor, Colors::black);
    RepairColor(backgroundColor, Colors::white);
}

void Emblem::Show(const Data::Clan& clan) {
    // The tuple holds copies, so `Repair` changes those and the clan's record stays as it was.
    auto [pattern, patternColor, backgroundColor] = std::tuple(clan.pattern, clan.patternColor, clan.backgroundColor);
    Repair(pattern, patternColor, backgroundColor);
    ShowPattern(pattern);
    _icon->SetColor(Tools::HexToColor(patternColor));
    _background->SetColor(Tools::HexToColor(backgroundColor));
    if (_clanName)
        _clanName->SetText(DecodedName(clan.name));
}

void Emblem::ShowPattern(int pattern) {
    _icon->SetSprite(Sprite::Load(fmt::format("emblems/pattern_{}", pattern)));
}

} // namespace Velmor::Tarrowind
