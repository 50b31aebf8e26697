/*
 * Names the easing curves, sets the default one and declares their evaluation.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};
// This list repeats the enumerators by hand; one that is missing here is unknown to lookups
// through Boost.Describe.
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, InBack, OutBack,
                    OutBounce, OutElastic)

inline constexpr Ease defaultEase = Ease::OutQuad;

/// The curve's value at `t`, from 0 to 1.
float Evaluate(Ease ease, float t);

} // namespace Engine
