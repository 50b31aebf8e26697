#include "net/Threading.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

namespace Velmor::Tessaline::Client {

namespace {

std::mutex queueLock;
std::vector<std::function<void()>> executeOnMainThread;
std::vector<std::function<void()>> executeCopiedOnMainThread;
std::atomic<bool> actionToExecuteOnMainThread = false;

} // namespace

void Threading::ExecuteOnMainThread(std::function<void()> action) {
    if (!action) {
        spdlog::info("No action to execute on main thread!");
        return;
    }
    const std::lock_guard lock(queueLock);
    executeOnMainThread.push_back(std::move(action));
    actionToExecuteOnMainThread = true;
}

void Threading::UpdateMain() {
    if (!actionToExecuteOnMainThread)
        return;
    {
        const std::lock_guard lock(queueLock);
        executeCopiedOnMainThread.swap(executeOnMainThread);
        actionToExecuteOnMainThread = false;
    }
    for (const auto& action : executeCopiedOnMainThread)
        Engine::Guard(typeid(Threading), action);
    executeCopiedOnMainThread.clear();
}

} // namespace Velmor::Tessaline::Client
