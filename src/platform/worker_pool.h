#pragma once
// The one thread pool of the core: a fixed set of worker threads fed from a
// short queue. Every piece of work that runs beside its caller (the scan's key
// ranges, the compaction's ranges, a table's block compression, the map's
// terrain and the evidence's block counts) goes through it, so starting,
// bounding, draining and joining threads is written once.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class WorkerPool {
public:
    // A task learns which thread runs it: 0 .. size()-1 for the workers,
    // size() for the thread that submits or waits. Tasks that keep their own
    // state per thread index it by that.
    using Task = std::function<void(unsigned thread)>;

    // Starts up to `threads` workers; a system that refuses more threads
    // leaves fewer (perhaps none: then every task runs on its caller). At most
    // maxQueued tasks wait; the next one runs on the thread that submits it,
    // so a producer faster than the workers slows down instead of piling up
    // memory.
    WorkerPool(unsigned threads, size_t maxQueued);
    ~WorkerPool();  // stop()
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned size() const { return unsigned(threads_.size()); }

    // Queues task, or runs it right here when the queue is full or there are no
    // workers. After stop() the task is dropped; returns false then.
    bool submit(Task task);
    // True while a task waits or runs.
    bool busy();
    // Returns once no task waits or runs; with help, this thread runs waiting
    // tasks itself meanwhile.
    void wait(bool help = false);
    // Drops the waiting tasks, lets the running ones end and joins every worker.
    void stop();

private:
    void work(unsigned thread);
    // Runs the task at the front of the queue as `thread`; the lock is held on
    // entry and on return.
    void runFront(std::unique_lock<std::mutex>& lock, unsigned thread);

    const size_t maxQueued_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Task> queue_;
    size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace platform
