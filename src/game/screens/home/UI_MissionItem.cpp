/*
 * Fills one row of the missions panel with what the caller hands over and keeps no mission state
 * of its own.
 */
#include "game/screens/home/UI_MissionItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_MissionItem);

void UI_MissionItem::Describe(Fields& fields) {
    fields.Add(FIELDS(_completeCheck, _missionIcon, _progressBar, _missionTitle, _progressText));
}

void UI_MissionItem::SetProgressBar(const Sprite* check, const Sprite* thumb, float totalProgress,
                                    std::string_view title, std::string_view progress) {
    _completeCheck->SetSprite(check);
    _missionIcon->SetSprite(thumb);
    // A share of the bar, 0.5 for half of it, passed on without clamping.
    _progressBar->SetFill(totalProgress);
    _missionTitle->SetTranslated(title);
    _progressText->SetText(progress);
}

} // namespace Velmor::Tarrowind
