#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// A clan's coat of arms, and its name if that stands beside it. Both are another player's choice, so neither is
/// trusted.
class Emblem final : public Component {
public:
    static constexpr int patternCount = 16;

    /// Puts the defaults in place of a pattern or a colour that cannot be shown: the first pattern, black on white.
    static void Repair(int32_t& pattern, std::string& patternColor, std::string& backgroundColor);

    void Show(const Data::Clan& clan);
    void ShowPattern(int pattern);

    Image& background() const { return *_background; }
    Image& icon() const { return *_icon; }

    void Describe(Fields& fields) override;

private:
    Ref<Image> _background;
    Ref<Image> _icon;
    Ref<Text> _clanName;
};

} // namespace Velmor::Tarrowind
