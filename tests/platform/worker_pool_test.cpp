#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/worker_pool.h"

using platform::WorkerPool;

// A worker held inside a task until released, so the queue's state is known.
struct Gate {
    std::promise<void> started, release;
    std::shared_future<void> opened = release.get_future().share();
    void hold() {
        started.set_value();
        opened.wait();
    }
};

TEST(WorkerPool, AFullQueueRunsTheTaskOnItsCallerAndEveryTaskRunsOnce) {
    WorkerPool pool(1, 1);
    ASSERT_EQ(pool.size(), 1u);
    Gate gate;
    std::mutex mu;
    std::vector<std::pair<int, unsigned>> ran;  // task, thread
    const auto note = [&](int task, unsigned thread) {
        std::lock_guard<std::mutex> lock(mu);
        ran.emplace_back(task, thread);
    };
    pool.submit([&](unsigned t) {
        gate.hold();
        note(1, t);
    });
    gate.started.get_future().wait();     // the worker holds task 1
    pool.submit([&](unsigned t) { note(2, t); });  // waits in the queue
    EXPECT_TRUE(pool.busy());
    pool.submit([&](unsigned t) { note(3, t); });  // no room: runs right here
    {
        std::lock_guard<std::mutex> lock(mu);
        ASSERT_EQ(ran, (std::vector<std::pair<int, unsigned>>{{3, 1u}}));
    }
    gate.release.set_value();
    pool.wait();
    EXPECT_FALSE(pool.busy());
    EXPECT_EQ(ran, (std::vector<std::pair<int, unsigned>>{{3, 1u}, {1, 0u}, {2, 0u}}));
}

TEST(WorkerPool, WaitCanHelpAndStopDropsWhatWaits) {
    // No worker to spare: everything runs on the caller, as thread size().
    {
        WorkerPool none(0, 8);
        unsigned seen = 99;
        EXPECT_TRUE(none.submit([&](unsigned t) { seen = t; }));
        EXPECT_EQ(seen, 0u);
    }
    WorkerPool pool(1, 8);
    Gate gate;
    std::atomic<int> helped{0}, dropped{0};
    pool.submit([&](unsigned) { gate.hold(); });
    gate.started.get_future().wait();
    pool.submit([&](unsigned t) { helped += t == 1u; });
    std::thread releaser([&] {
        // Let the worker go only once the caller has run the queued task.
        while (helped.load() == 0) std::this_thread::yield();
        gate.release.set_value();
    });
    pool.wait(/*help=*/true);
    releaser.join();
    EXPECT_EQ(helped.load(), 1);

    // Tasks queued behind a running one are dropped by stop(), which lets the
    // running one end; the pool then takes nothing more.
    WorkerPool stopping(1, 1 << 20);
    Gate second;
    stopping.submit([&](unsigned) { second.hold(); });
    second.started.get_future().wait();
    std::thread stopper([&] { stopping.stop(); });
    while (stopping.submit([&](unsigned) { ++dropped; })) std::this_thread::yield();
    second.release.set_value();  // only once stop() has emptied the queue
    stopper.join();
    stopping.wait();  // returns: nothing is left to wait for
    EXPECT_EQ(dropped.load(), 0);
}
