#pragma once

#include "data/Forward.h"

#include <cstdint>

namespace Velmor::Tarrowind {

/// A gloomfiend house and those who live in it.
struct BuildingWithGloomfiends {
    int64_t buildingID = 0;
    std::shared_ptr<Data::CampaignBuilding> campaignBuilding;
    Data::List<Data::GloomFiend> gloomFiends;
};

} // namespace Velmor::Tarrowind
