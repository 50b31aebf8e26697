#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// One row of the missions panel.
class UI_MissionItem final : public Component {
public:
    /// The title is translated.
    void SetProgressBar(const Sprite* check, const Sprite* thumb, float totalProgress, std::string_view title,
                        std::string_view progress);

    void Describe(Fields& fields) override;

private:
    Ref<Image> _completeCheck;
    Ref<Image> _missionIcon;
    Ref<Image> _progressBar;
    Ref<Text> _missionTitle;
    Ref<Text> _progressText;
};

} // namespace Velmor::Tarrowind
