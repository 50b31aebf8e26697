#pragma once

// Defines functions that the sanitizers look for, so only the main file of a program includes it.

#if defined(__SANITIZE_ADDRESS__) || defined(__clang__)
/// With the default quarantine a journey spends a third of its time faulting in fresh pages.
///
/// The leak checker learns where the blocks of dynamic thread-local storage lie by guessing at the C library's layout
/// of them. Now and then the guess takes a stray word for a block's start and size, and the checker crashes while it
/// reads that block at the program's exit. Only libraries that are loaded late, such as the graphics driver, keep
/// such blocks, and the tests find no leak when the checker leaves them out, so it does.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=48:malloc_context_size=12:intercept_tls_get_addr=0";
}

/// Fontconfig links its memory by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

/// Keeps the graphics driver loaded: once it is gone, all that its globals held would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
