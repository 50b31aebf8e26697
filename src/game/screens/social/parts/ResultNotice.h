#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Velmor::Tarrowind {

/// What the player is told of one result of a request.
struct ResultNotice {
    static constexpr std::nullopt_t anyOther = std::nullopt;

    std::optional<int> result;
    std::string_view english;
    std::string_view persian = {};
};

/// Shows the first notice that fits the result, if any does.
void ShowResult(std::span<const ResultNotice> notices, int result);

/// Joining and founding are refused alike for these.
inline constexpr ResultNotice alreadyInClan{2, "You already are in a clan."};
inline constexpr ResultNotice joinedTooRecently{3, "You can only join a clan every 24 hours.",
                                                "شما فقط یک بار در هر 24 ساعت میتوانید عضو قبیله شوید."};

} // namespace Velmor::Tarrowind
