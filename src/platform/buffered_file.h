#pragma once
// The write buffering both systems' files share; each supplies only how bytes
// reach its own handle.
#include <cstddef>
#include <string>

#include "platform/platform.h"

namespace platform {

class BufferedWritableFile : public WritableFile {
public:
    bool append(const char* data, size_t n) override {
        if (!isOpen()) return false;
        // Small appends (log records) are gathered; large ones go straight out.
        if (buf_.size() + n <= kBufferSize) {
            buf_.append(data, n);
            return true;
        }
        if (!flush()) return false;
        if (n <= kBufferSize) {
            buf_.append(data, n);
            return true;
        }
        return writeAll(data, n);
    }

    bool flush() override {
        if (!isOpen()) return false;
        if (buf_.empty()) return true;
        const bool ok = writeAll(buf_.data(), buf_.size());
        buf_.clear();
        return ok;
    }

protected:
    virtual bool isOpen() const = 0;
    // Writes all n bytes to the handle, or notes the failure and says false.
    virtual bool writeAll(const char* data, size_t n) = 0;

private:
    static constexpr size_t kBufferSize = 64 * 1024;
    std::string buf_;
};

}  // namespace platform
