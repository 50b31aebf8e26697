#pragma once

#include "protocol/Wire.h"

// The forms that many messages share.
namespace Velmor::Tarrowind::Request {

template <RequestsID Id>
struct Bare {
    static constexpr auto id = Id;

    void Fields(Wire&) {}
};

/// Names one thing by the server's id of it.
template <RequestsID Id>
struct About {
    static constexpr auto id = Id;
    int64_t databaseID = 0;

    void Fields(Wire& wire) { wire(databaseID); }
};

} // namespace Velmor::Tarrowind::Request

namespace Velmor::Tarrowind::Answer {

/// The status or response of a request that was carried out. Any other is a reason for refusing it.
inline constexpr int32_t success = 1;

template <RequestsID Id>
struct Status {
    static constexpr auto id = Id;
    int32_t status = 0;

    void Fields(Wire& wire) { wire(status); }
};

template <RequestsID Id>
struct Response {
    static constexpr auto id = Id;
    int32_t response = 0;

    void Fields(Wire& wire) { wire(response); }
};

} // namespace Velmor::Tarrowind::Answer
