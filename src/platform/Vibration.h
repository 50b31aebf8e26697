#pragma once

/// Felt on a controller or other device that can rumble; elsewhere nothing happens.
namespace Platform::Vibration {

void Pop();
void Peek();
/// Two short buzzes.
void Nope();

} // namespace Platform::Vibration
