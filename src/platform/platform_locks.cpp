/*
 * Keeps a process-wide table of files locked through holdLock, keyed by file identity, so that
 * code in the same process can borrow such a lock. holdLock gets the lock from lockFile first and
 * enters the file afterwards; shareHeldLock lends an entry to one borrower at a time, and
 * destroying the borrowed object makes it lendable again. One mutex guards the table and its
 * flags.
 */
#include "platform_locks.h"

#include <map>
#include <mutex>

namespace platform {
namespace {

// The colon keeps pairs apart: device 1, file 23 gives "1:23", while device 12, file 3 gives
// "12:3".
std::string identityKey(const FileIdentity& id) { return std::to_string(id.device) + ":" + std::to_string(id.file); }

struct HeldState {
    bool shared = false;  // a share is out: one holder at a time
};

std::mutex& heldMutex() {
    static std::mutex mu;
    return mu;
}
std::map<std::string, HeldState>& heldLocks() {
    static std::map<std::string, HeldState> held;
    return held;
}

class SharedLock : public FileLock {
public:
    explicit SharedLock(std::string key) : key_(std::move(key)) {}
    ~SharedLock() override {
        std::lock_guard<std::mutex> l(heldMutex());
        auto it = heldLocks().find(key_);
        // The entry is gone if the HeldLock ended first; find, unlike operator[], does not bring
        // it back.
        if (it != heldLocks().end()) it->second.shared = false;
    }

private:
    std::string key_;
};

class HeldLock : public FileLock {
public:
    HeldLock(std::unique_ptr<FileLock> inner, std::string key) : inner_(std::move(inner)), key_(std::move(key)) {}
    ~HeldLock() override {
        {
            // Erased before inner_ is released, so no share is lent on a lock already given up.
            std::lock_guard<std::mutex> l(heldMutex());
            heldLocks().erase(key_);
        }
        inner_.reset();
    }

private:
    std::unique_ptr<FileLock> inner_;
    std::string key_;
};

}  // namespace

namespace detail {

bool shareHeldLock(const std::string& path, std::unique_ptr<FileLock>* lock) {
    FileIdentity id;
    if (!fileIdentity(path, &id, nullptr)) return false;
    const std::string key = identityKey(id);
    std::lock_guard<std::mutex> l(heldMutex());
    auto it = heldLocks().find(key);
    if (it == heldLocks().end() || it->second.shared) return false;
    it->second.shared = true;
    lock->reset(new SharedLock(key));
    return true;
}

}  // namespace detail

LockResult holdLock(const std::string& path, std::unique_ptr<FileLock>* lock, std::string* error) {
    lock->reset();
    std::unique_ptr<FileLock> inner;
    const LockResult r = lockFile(path, &inner, error);
    if (r != LockResult::Locked) return r;
    FileIdentity id;
    // Returning here destroys inner, so the lock is not kept without a table entry.
    if (!fileIdentity(path, &id, error)) return LockResult::Error;
    const std::string key = identityKey(id);
    {
        std::lock_guard<std::mutex> l(heldMutex());
        heldLocks()[key] = HeldState{};
    }
    lock->reset(new HeldLock(std::move(inner), key));
    return LockResult::Locked;
}

}  // namespace platform
