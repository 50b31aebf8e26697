#include "engine/core/ThrowTrace.h"

#include "engine/core/ThrowRecord.h"

#include <boost/core/demangle.hpp>
#include <dlfcn.h>
#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <mutex>
#include <unordered_map>

namespace Engine {
namespace {

using ThrowRecord::deepest;
using ThrowRecord::Destructor;

/// What a throw leaves for its log line: the stack, and the thrown object's own destructor, which runs in place of
/// the one that the hook handed on.
struct Thrown {
    void* error = nullptr;
    Destructor destroy = nullptr;
    int depth = 0;
    std::array<void*, deepest> frames{};
};

/// The errors alive at once are few; when even these slots are full, a further one goes without its stack.
constinit std::mutex thrownLock;
constinit std::array<Thrown, 64> thrown{};

std::string NameFrame(void* returnAddress) {
    // The call that a return address comes back to lies just before it, and a call that never returns may be the
    // last instruction of its function.
    const char* call = static_cast<const char*>(returnAddress) - 1;
    Dl_info info{};
    if (!dladdr(call, &info))
        return fmt::format("{}", returnAddress);
    if (info.dli_sname)
        return fmt::format("{} + {:#x}", boost::core::demangle(info.dli_sname),
                           static_cast<const char*>(returnAddress) - static_cast<const char*>(info.dli_saddr));
    const auto module = info.dli_fname ? std::filesystem::path(info.dli_fname).filename().string() : "";
    return fmt::format("{}+{:#x}", module,
                       static_cast<const char*>(returnAddress) - static_cast<const char*>(info.dli_fbase));
}

/// Looking a name up walks the whole symbol table of its module, so each frame is named once. The names outlive
/// the program's static objects, whose destructors may still log.
const std::string& FrameName(void* returnAddress) {
    static std::mutex lock;
    static auto& names = *new std::unordered_map<void*, std::string>;
    const std::scoped_lock locked(lock);
    if (const auto known = names.find(returnAddress); known != names.end())
        return known->second;
    return names.emplace(returnAddress, NameFrame(returnAddress)).first->second;
}

} // namespace

void ThrowRecord::Forget(void* error) {
    Destructor destroy = nullptr;
    {
        const std::scoped_lock lock(thrownLock);
        for (Thrown& slot : thrown) {
            if (slot.error == error) {
                destroy = slot.destroy;
                slot.error = nullptr;
                break;
            }
        }
    }
    if (destroy)
        destroy(error);
}

bool ThrowRecord::Keep(void* error, Destructor destroy, void* const* frames, int depth) {
    const std::scoped_lock lock(thrownLock);
    for (Thrown& slot : thrown) {
        if (!slot.error) {
            slot = {error, destroy, depth, {}};
            std::copy_n(frames, depth, slot.frames.begin());
            return true;
        }
    }
    return false;
}

std::string ThrowTrace(const std::exception& error) {
    // The hook sees the complete thrown object, whatever base it is caught by.
    const void* object = dynamic_cast<const void*>(&error);
    Thrown kept;
    {
        const std::scoped_lock lock(thrownLock);
        const auto slot = std::ranges::find(thrown, object, &Thrown::error);
        if (slot != thrown.end())
            kept = *slot;
    }
    if (!kept.error)
        return "    stack trace unknown";
    std::string trace;
    for (int i = 0; i < kept.depth; ++i)
        trace += fmt::format("{}    at {}", i > 0 ? "\n" : "", FrameName(kept.frames[i]));
    return trace;
}

} // namespace Engine
