#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class CampaignGrid;

/// Lists what is left to do on a campaign area. Opening it is also what brings the area's flags up to date.
class UI_CampaignMissions final : public Component {
public:
    static inline Ref<UI_CampaignMissions> instance;
    /// The panel holds the button that attacks the area, which works while gloomfiend houses stand there.
    static inline Event<> attackClicked;

    const Ref<Button>& attackButton() const { return _attackButton; }
    bool isActive() const { return _elements->activeSelf(); }
    /// For the area of this number. It does nothing until the tutorial is completed.
    void SetStatus(bool status, int campaignId = 0);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void ShowMainMenuItems(bool shown);
    void ShowMissions(CampaignGrid& area);
    void UpdateOverallProgress(float progress);
    const Sprite* Check(bool complete) const { return complete ? _completeCheck : _notcompleteCheck; }

    Ref<Object> _elements;
    Template _missionItem;
    Ref<Object> _listContent;
    Ref<Image> _overallCheck;
    Ref<Image> _overallProgressbar;
    Ref<Text> _overallProgressText;
    Ref<Button> _attackButton;
    const Sprite* _completeCheck = nullptr;
    const Sprite* _notcompleteCheck = nullptr;
    /// One for each mission.
    std::vector<const Sprite*> _icons;
    std::vector<Ref<Object>> _mainMenuItemsToDisable;
    std::vector<Ref<Object>> _rows;
};

} // namespace Velmor::Tarrowind
