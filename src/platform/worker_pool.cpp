/*
 * Runs tasks from a bounded queue on worker threads, or on the submitting thread when no worker
 * exists or the queue is full. One mutex guards the queue, the count of running tasks and the stop
 * flag; it is released while a task runs, so tasks can overlap. The pool is idle once the queue is
 * empty and that count is zero, which is what wait() sleeps on.
 */
#include "platform/worker_pool.h"

#include <system_error>
#include <utility>

namespace platform {

WorkerPool::WorkerPool(unsigned threads, size_t maxQueued) : maxQueued_(maxQueued) {
    threads_.reserve(threads);
    try {
        for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this, i] { work(i); });
    } catch (const std::system_error&) {
        // Fewer threads than asked: the work still gets done, more of it here.
    }
}

WorkerPool::~WorkerPool() { stop(); }

bool WorkerPool::submit(Task task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return false;
        if (!threads_.empty() && queue_.size() < maxQueued_) {
            queue_.push_back(std::move(task));
            wake_.notify_one();
            return true;
        }
        // Counted under the same lock that chose the inline run, so wait() and busy() see this
        // task before it starts.
        ++running_;
    }
    task(size());
    std::lock_guard<std::mutex> lock(mutex_);
    if (--running_ == 0 && queue_.empty()) idle_.notify_all();
    return true;
}

bool WorkerPool::busy() {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_ > 0 || !queue_.empty();
}

void WorkerPool::wait(bool help) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (help && !queue_.empty()) runFront(lock, size());
    idle_.wait(lock, [this] { return running_ == 0 && queue_.empty(); });
}

void WorkerPool::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        if (t.joinable()) t.join();
    // Nothing can wait on a stopped pool for ever.
    std::lock_guard<std::mutex> lock(mutex_);
    idle_.notify_all();
}

void WorkerPool::runFront(std::unique_lock<std::mutex>& lock, unsigned thread) {
    Task task = std::move(queue_.front());
    queue_.pop_front();
    // Counted before the lock is released; otherwise wait() could find an empty queue and nothing
    // running while this task is about to start.
    ++running_;
    lock.unlock();
    task(thread);
    lock.lock();
    if (--running_ == 0 && queue_.empty()) idle_.notify_all();
}

void WorkerPool::work(unsigned thread) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        runFront(lock, thread);
    }
}

}  // namespace platform
