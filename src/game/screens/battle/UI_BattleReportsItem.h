#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// One battle in the list of reports.
class UI_BattleReportsItem final : public Component {
public:
    void Initialize(const Data::BattleReportItem& data);
    /// Asks for the replay, once.
    void Reply();

    void Describe(Fields& fields) override;

private:
    Ref<Button> _playButton;
    Ref<Text> _nameText;
    Ref<Text> _trophiesText;
    Ref<Object> _attackIcon;
    Ref<Object> _defendIcon;
    Ref<Object> _backgroundVictory;
    Ref<Object> _backgroundDefeate;

    int64_t _reportID = 0;
};

} // namespace Velmor::Tarrowind
