#pragma once

#include "data/Enums.h"
#include "data/Forward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Forward.h"
#include "platform/Settings.h"

namespace Engine {
struct Sound;
struct Sprite;
} // namespace Engine

namespace Velmor::Tessaline::Client {}

// What all game code may name without qualification.
namespace Velmor::Tarrowind {

using namespace Engine;
namespace Net = Velmor::Tessaline::Client;
namespace Settings = Platform::Settings;

} // namespace Velmor::Tarrowind
