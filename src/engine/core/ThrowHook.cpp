#include "engine/core/ThrowRecord.h"

#include <dlfcn.h>
#include <execinfo.h>

#if defined(__SANITIZE_ADDRESS__)
#define TARROWIND_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARROWIND_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

/// The first call loads the unwinder, which had better not happen during a throw for want of memory.
[[maybe_unused]] const int unwinderLoaded = [] {
    void* frame;
    return backtrace(&frame, 1);
}();

} // namespace

// The program's own __cxa_throw. With the program's functions exported, every throw passes it, a shared library's
// included, on its way to the runtime's, or to a sanitizer's hook that stands in front of that.
extern "C" {

#ifdef TARROWIND_ADDRESS_SANITIZER
void __asan_handle_no_return();
#endif

[[noreturn]] void __cxa_throw(void* error, void* type, Engine::ThrowRecord::Destructor destroy) {
    using Throw = void (*)(void*, void*, Engine::ThrowRecord::Destructor);
    static const auto next = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));

    // The stack starts in this hook, or deeper where a sanitizer stands in for backtrace(); the thrower's frame is
    // the one this hook returns to.
    constexpr int room = Engine::ThrowRecord::deepest + 4;
    void* frames[room];
    const int depth = backtrace(frames, room);
    int thrower = 0;
    while (thrower < depth && frames[thrower] != __builtin_return_address(0))
        ++thrower;
    int kept = depth - thrower;
    if (kept > Engine::ThrowRecord::deepest)
        kept = Engine::ThrowRecord::deepest;
    if (kept > 0 && Engine::ThrowRecord::Keep(error, destroy, frames + thrower, kept))
        destroy = Engine::ThrowRecord::Forget;
#ifdef TARROWIND_ADDRESS_SANITIZER
    // A sanitizer that is linked in has its own hook stood in for by this one, and the stack is about to unwind.
    __asan_handle_no_return();
#endif
    next(error, type, destroy);
    __builtin_unreachable();
}
}
