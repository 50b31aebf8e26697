#pragma once

// Between the throw hook and the traces: the hook's own file sees nothing else, since any header that declares the
// runtime's throw function would clash with the hook's definition of it.
namespace Engine::ThrowRecord {

using Destructor = void (*)(void*);

constexpr int deepest = 48;

/// Keeps the stack of a thrown object; false when there is no room left for it.
bool Keep(void* error, Destructor destroy, void* const* frames, int depth);
/// Stands in for a kept object's destructor: forgets its stack, then destroys it.
void Forget(void* error);

} // namespace Engine::ThrowRecord
