/*
 * Sets the wire format for placing, moving, upgrading, boosting and collecting from buildings.
 * Fields are moved one after another without tags, so both ends must agree on their order and
 * width.
 */
#pragma once

#include "protocol/MessageShapes.h"

namespace Velmor::Tarrowind {

enum class Layout : int32_t { home = 1, war };

} // namespace Velmor::Tarrowind

namespace Velmor::Tarrowind::Request {

struct Build {
    static constexpr auto id = RequestsID::BUILD;
    std::string device;
    Data::BuildingID kind{};
    int32_t x = 0;
    int32_t y = 0;
    int32_t level = 0;
    Layout layout = Layout::home;
    int64_t placingID = 0; ///< The building being positioned in the war layout.
    bool campaign = false;
    int32_t campaignID = -1;

    void Fields(Wire& wire) {
        wire(device);
        // Moved by itself because kind goes as its name, while the call operator would send its
        // number. The split also keeps it second on the wire, after device.
        wire.Name(kind);
        wire(x, y, level, layout, placingID, campaign, campaignID);
    }
};

struct Replace {
    static constexpr auto id = RequestsID::REPLACE;
    int64_t databaseID = 0;
    int32_t x = 0;
    int32_t y = 0;
    Layout layout = Layout::home;

    // Eight bytes for the id and four for each other field make 20. With the request id and the
    // packet ID in front, the frame's length field says 28.
    void Fields(Wire& wire) { wire(databaseID, x, y, layout); }
};

struct ConsumeObstacleResource {
    static constexpr auto id = RequestsID::CONSUMEOBSTACLERESOURCE;
    Data::BuildingID kind{};

    // Unlike Build, this sends kind as a four-byte number, so Wire does not refuse an unknown one.
    void Fields(Wire& wire) { wire(kind); }
};

using Collect = About<RequestsID::COLLECT>;
using Upgrade = About<RequestsID::UPGRADE>;
using InstantBuild = About<RequestsID::INSTANTBUILD>;
using Boost = About<RequestsID::BOOST>;
using CampaignRemove = About<RequestsID::CAMPAIGNREMOVE>;

} // namespace Velmor::Tarrowind::Request

namespace Velmor::Tarrowind::Answer {

struct Build {
    static constexpr auto id = RequestsID::BUILD;
    // The value 1 is left out because it is success. Counting resumes at 2, so placeTaken is 4 and
    // maxLimitReached is 6.
    enum Refusal : int32_t { unknown = 0, noResources = 2, maxLevel, placeTaken, noBuilder, maxLimitReached };

    int32_t status = 0;

    void Fields(Wire& wire) { wire(status); }
};

struct Replace {
    static constexpr auto id = RequestsID::REPLACE;
    int32_t status = 0;
    int32_t x = 0;
    int32_t y = 0;
    int64_t databaseID = 0;

    // Position and id follow whatever the status is, so a refusal is 20 bytes long too.
    void Fields(Wire& wire) { wire(status, x, y, databaseID); }
};

struct Collect {
    static constexpr auto id = RequestsID::COLLECT;
    int64_t databaseID = 0;
    int32_t amount = 0;

    void Fields(Wire& wire) { wire(databaseID, amount); }
};

using Upgrade = Status<RequestsID::UPGRADE>;
using InstantBuild = Status<RequestsID::INSTANTBUILD>;
using Boost = Status<RequestsID::BOOST>;
using CampaignRemove = Status<RequestsID::CAMPAIGNREMOVE>;

} // namespace Velmor::Tarrowind::Answer
