/*
 * Pins down when work handed to the main thread runs. One drain of the network queue leaves what
 * its own actions add for the next, while the dispatcher also runs what its tasks add. A
 * disconnection raised on another thread waits for a frame, by which time its listener may be
 * gone.
 */
#include "driver/EngineTest.h"
#include "net/Tessaline.h"
#include "net/ThreadDispatcher.h"
#include "net/Threading.h"

#include <thread>

namespace Velmor::Tessaline::Client {
namespace {

using QueuesTest = Testing::EngineTest;

TEST_F(QueuesTest, WhatTheNetworkQueueAddsToItselfWaitsForTheNextDrain) {
    std::string order;
    Threading::ExecuteOnMainThread([&] {
        order += 'a';
        Threading::ExecuteOnMainThread([&] { order += 'c'; });
    });
    // An empty action must not keep `b` behind it from running.
    Threading::ExecuteOnMainThread(nullptr);
    Threading::ExecuteOnMainThread([&] { order += 'b'; });
    Threading::UpdateMain();
    EXPECT_EQ(order, "ab");
    Threading::UpdateMain();
    EXPECT_EQ(order, "abc");
}

TEST_F(QueuesTest, WhatTheDispatcherAddsToItselfRunsInTheSameDrain) {
    ThreadDispatcher::Initialize();
    std::future<bool> failing;
    auto outer = ThreadDispatcher::EnqueueAsync(
        [&] { failing = ThreadDispatcher::EnqueueAsync([] { throw std::range_error("inner"); }); });
    game.Step();

    // Waiting for no time makes an unfinished task fail the test, where `get` would block for
    // good.
    ASSERT_EQ(outer.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    ASSERT_EQ(failing.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_TRUE(outer.get());
    EXPECT_THROW(failing.get(), std::range_error);
}

TEST_F(QueuesTest, ALossThatReachesTheMainThreadAfterItsListenerIsGoneIsDropped) {
    int heard = 0;
    auto listener = std::make_unique<Engine::Tracked>();
    const Engine::Tracked* owner = listener.get();
    Tessaline::SubscribeToDisconnection(owner, [&] { ++heard; });
    // Joining first makes sure that the loss is raised while the listener still lives.
    std::thread([] { Tessaline::OnDisconnectedFromServer.Raise(); }).join();
    listener.reset();
    game.Step();
    Tessaline::OnDisconnectedFromServer.Unsubscribe(owner);
    EXPECT_EQ(heard, 0);
}

} // namespace
} // namespace Velmor::Tessaline::Client
