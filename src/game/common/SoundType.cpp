/*
 * Takes the names of the cues from the macro list that also declares the enum, so a cue's value is
 * its index in Names. NameOf reads at that index, and Parse searches for the text and turns its
 * position back into a cue.
 */
#include "game/common/SoundType.h"

#include "engine/scene/Parse.h"

#include <algorithm>

// Two steps, because # does not expand its argument: used directly, it would give the macro's name
// and not the list.
#define TARROWIND_SPELL_OUT(...) #__VA_ARGS__
#define TARROWIND_TEXT_OF(list) TARROWIND_SPELL_OUT(list)

namespace Velmor::Tarrowind {

namespace {

const std::vector<std::string_view>& Names() {
    static const auto names = [] {
        auto words = Engine::SplitWords(TARROWIND_TEXT_OF(TARROWIND_SOUND_TYPES));
        for (std::string_view& word : words)
            word = word.substr(0, word.find(','));
        return words;
    }();
    return names;
}

} // namespace

std::string_view NameOf(SoundType type) {
    return Names().at(static_cast<size_t>(type));
}

void Parse(std::string_view text, SoundType& value) {
    const auto found = std::ranges::find(Names(), text);
    if (found == Names().end())
        throw Engine::LoadError("unknown sound cue \"" + std::string(text) + '"');
    value = static_cast<SoundType>(found - Names().begin());
}

} // namespace Velmor::Tarrowind
