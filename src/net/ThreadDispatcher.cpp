#include "net/ThreadDispatcher.h"

#include "engine/scene/Object.h"

#include <deque>
#include <mutex>

namespace Velmor::Tessaline::Client {

using namespace Engine;

namespace {

Ref<ThreadDispatcher> registered;
std::recursive_mutex queueLock;
std::deque<Routine> queue;

} // namespace

Ref<ThreadDispatcher> ThreadDispatcher::instance() {
    return registered;
}

void ThreadDispatcher::Initialize() {
    if (!registered)
        Object::Create("ThreadDispatcher")->Add<ThreadDispatcher>();
}

void ThreadDispatcher::Enqueue(Routine routine) {
    const std::lock_guard lock(queueLock);
    queue.push_back(std::move(routine));
}

std::future<bool> ThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    const auto task = std::make_shared<std::packaged_task<bool()>>([action = std::move(action)] {
        action();
        return true;
    });
    auto result = task->get_future();
    Enqueue([task] { (*task)(); });
    return result;
}

Routine ThreadDispatcher::WrappeAction(std::function<void()> action) {
    action();
    co_await NextFrame();
}

void ThreadDispatcher::OnCreate() {
    if (!registered) {
        registered = this;
        object().KeepAcrossScenes();
    }
    const std::lock_guard lock(queueLock);
    queue.clear();
}

void ThreadDispatcher::Update() {
    const std::lock_guard lock(queueLock);
    while (!queue.empty()) {
        Routine next = std::move(queue.front());
        queue.pop_front();
        Run(std::move(next));
    }
}

} // namespace Velmor::Tessaline::Client
