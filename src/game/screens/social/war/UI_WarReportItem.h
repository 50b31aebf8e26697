/*
 * Declares a row that shows a past war's outcome and keeps its id for requesting the report.
 */
#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class WarOutcome;

/// A row of the `WarHistory`.
class UI_WarReportItem final : public Component {
public:
    void Initialize(const Data::ClanWarData& war);

    void Describe(Fields& fields) override;

private:
    void Clicked();

    Ref<WarOutcome> _outcome;
    Ref<Button> _detailsButton;
    int64_t _warID = 0;
};

} // namespace Velmor::Tarrowind
