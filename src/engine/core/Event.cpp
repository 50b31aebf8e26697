/*
 * Holds the single instantiation of `Event<>` that the header declares extern.
 */
#include "engine/core/Event.h"

template class Engine::Event<>;
