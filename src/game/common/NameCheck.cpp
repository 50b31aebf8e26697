/*
 * Tests a player name for its length, then for being empty or unfit to send, and returns the first
 * refusal in both languages.
 */
#include "game/common/NameCheck.h"

#include "data/Text.h"

namespace Velmor::Tarrowind {

std::optional<NameRefusal> CheckName(std::string_view name) {
    constexpr int longestName = 20;
    // Exactly 20 passes; 21 is refused.
    if (Data::TextLength(name) > longestName)
        return NameRefusal{"Name length is longer that 20 characters.", "نام نباید از 20 کاراکتر بیشتر باشد."};
    if (name.empty() || !Data::IsMessageGoodToSend(name))
        return NameRefusal{"Name is not valid.", "نام مورد نظر قابل قبول نیست."};
    return std::nullopt;
}

} // namespace Velmor::Tarrowind
