/*
 * Declares the list of battle reports, whose rows live from one answer, or one opening, to the
 * next.
 */
#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class UI_BattleReportsItem;

/// The list of the battles that the player has fought or suffered.
class UI_BattleReports final : public Component {
public:
    static Ref<UI_BattleReports> instanse() { return _instance; }

    bool isActive() const { return _active; }
    void Open();
    void OpenResponse(const std::vector<Data::BattleReportItem>& reports);
    // The report must not be null, since its type is read at once. Both pointers are passed on to
    // the scout screen.
    void PlayReply(std::shared_ptr<Data::BattleReport> report, std::shared_ptr<Data::Player> player);
    void Close();
    void ClearItems();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    /// Without the click.
    void Hide();

    static inline Ref<UI_BattleReports> _instance;

    Ref<Object> _elements;
    Template _reportTemplate;
    Ref<Object> _reportsParent;
    Ref<Object> _emptyNote;

    bool _active = false;
    // Emptied by ClearItems before new rows are added.
    std::vector<Ref<UI_BattleReportsItem>> _items;
};

} // namespace Velmor::Tarrowind
