#pragma once

#include "data/PlayerRecords.h"
#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

// What the lists of units and of spells have in common.
namespace Velmor::Tarrowind::Catalogue {

/// The item is named after its kind.
template <class Item, class Kind>
Ref<Item> MakeItem(const Template& prefab, const Ref<Object>& list, Kind id) {
    const Ref<Item> item = prefab.Instantiate<Item>(list);
    item->id = id;
    item->object().SetName(Data::NameOf(id));
    return item;
}

/// One for each kind, however often it is listed.
template <class Item, class Kind>
std::vector<Ref<Item>> MakeItems(const Template& prefab, const Ref<Object>& list, const std::vector<Kind>& kinds) {
    std::vector<Ref<Item>> items;
    for (auto kind = kinds.begin(); kind != kinds.end(); ++kind)
        if (std::find(kinds.begin(), kind, *kind) == kind)
            items.push_back(MakeItem<Item>(prefab, list, *kind));
    return items;
}

/// Each item shows the first row of its kind, whatever level has been researched.
template <class Item, class Row>
void ShowFirstRows(const std::vector<Ref<Item>>& items, const Data::List<Row>& table) {
    for (const Ref<Item>& item : items)
        if (const auto row = std::ranges::find(table, item->id, &Row::id); row != table.end())
            item->Initialize(**row);
}

template <class Record, class Kind>
int CountReady(const Data::List<Record>& records, Kind id) {
    return static_cast<int>(std::ranges::count_if(records, [id](const auto& it) { return it->id == id && it->ready; }));
}

/// The levels of the two buildings that unlock a list, 0 for a missing one. Of several, the last before both are known.
std::pair<int, int> LevelsOf(Data::BuildingID first, Data::BuildingID second);

} // namespace Velmor::Tarrowind::Catalogue
