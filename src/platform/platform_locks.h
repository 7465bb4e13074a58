#pragma once
// The part of lock holding that is the same on every system (see holdLock).
#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform {
namespace detail {

// When path is held by holdLock in this process and nobody shares it now, makes
// *lock a share of it and returns true. Each system's lockFile asks this first.
bool shareHeldLock(const std::string& path, std::unique_ptr<FileLock>* lock);

}  // namespace detail
}  // namespace platform
