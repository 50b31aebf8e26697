/*
 * Words the error from the pointer's type; `TypeName` drops the star, leaving the target's name.
 */
#include "engine/core/Ref.h"

#include "engine/core/Guard.h"

namespace Engine {

DeadReference::DeadReference(const std::type_info& pointerType)
    : runtime_error("Used a missing or destroyed " + TypeName(pointerType)) {}

} // namespace Engine
