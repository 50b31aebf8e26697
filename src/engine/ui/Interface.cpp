#include "engine/ui/Interface.h"

namespace Engine {

void Interface::Handle(const InputEvent&) {}
void Interface::Update() {}
void Interface::Draw(DrawList&) {}

} // namespace Engine
