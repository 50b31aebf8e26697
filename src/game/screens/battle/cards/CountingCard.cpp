/*
 * Keeps ids in the order they were added and hands them out from the front, rewriting the count
 * after each change.
 */
#include "game/screens/battle/cards/CountingCard.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"

#include <fmt/format.h>

namespace Velmor::Tarrowind {

void CountingCard::Describe(Fields& fields) {
    fields.Add(FIELDS(_bg, _icon, _haveText));
}

void CountingCard::Add(int64_t id) {
    _ids.push_back(id);
    ShowCount(_manner.added);
}

int64_t CountingCard::Get() {
    int64_t id = -1;
    if (!_ids.empty()) {
        id = _ids.front();
        _ids.pop_front();
    }
    ShowCount(_manner.taken);

    // Judged after the id was taken, so under whenEmpty the card turns grey with its last id, and
    // not only at the next, fruitless call.
    const bool grey = _manner.greys == Greys::whenTaken || (_manner.greys == Greys::whenEmpty && _ids.empty());
    _bg->SetGrey(grey);
    _icon->SetGrey(grey);
    return id;
}

void CountingCard::ShowKind(std::string name, const Sprite* icon) {
    object().SetName(std::move(name));
    if (icon)
        _icon->SetSprite(icon);
}

void CountingCard::ShowCount(std::string_view prefix) {
    _haveText->SetText(fmt::format("{}{}", prefix, count()));
}

} // namespace Velmor::Tarrowind
