#pragma once

#include "game/screens/army/OrderQueue.h"

namespace Velmor::Tarrowind {

class UI_SpellBrewing;
class UI_SpellItem;

/// The spell lab's screen: the spells, their storage and the brewing queue. The server decides every rule of brewing.
class UI_Spell final : public Component {
public:
    static Ref<UI_Spell> instanse() { return _instance; }

    bool isOpen() const { return _isOpen; }
    void SetStatus(bool status);
    void Close();
    void Sync();

    const std::vector<Data::SpellID>& spellsList() const { return _spellsAvailable; }

    void StartBrewingSpell(Data::SpellID id);
    void RemoveTrainingItem(UI_SpellBrewing& entry);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;

    void Initialize();
    void UpdateBrewingList();

    static inline Ref<UI_Spell> _instance;

    Ref<Object> _elements;
    Ref<Text> _housingText;
    Template _spellPrefab;
    Ref<Object> _listLayout;
    std::vector<Data::SpellID> _spellsAvailable;

    std::vector<Ref<UI_SpellItem>> _uiSpells;
    OrderQueue<UI_SpellBrewing> _queue;
    bool _isOpen = false;
};

} // namespace Velmor::Tarrowind
