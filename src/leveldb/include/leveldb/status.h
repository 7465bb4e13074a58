#pragma once
#include <string>
#include "leveldb/slice.h"
#include "platform/error_kind.h"

namespace leveldb {

// Result of an operation. ok() or one error code with a message meant for people.
class Status {
public:
    Status() = default;

    static Status OK() { return Status(); }
    static Status NotFound(const Slice& msg, const Slice& msg2 = Slice()) { return Status(kNotFound, msg, msg2); }
    static Status Corruption(const Slice& msg, const Slice& msg2 = Slice()) { return Status(kCorruption, msg, msg2); }
    static Status NotSupported(const Slice& msg, const Slice& msg2 = Slice()) { return Status(kNotSupported, msg, msg2); }
    static Status InvalidArgument(const Slice& msg, const Slice& msg2 = Slice()) { return Status(kInvalidArgument, msg, msg2); }
    static Status IOError(const Slice& msg, const Slice& msg2 = Slice()) { return Status(kIOError, msg, msg2); }
    // A failed call into the system, with why it failed as a kind: callers decide
    // by the kind, since the message is in the user's language.
    static Status IOError(const Slice& msg, const Slice& msg2, platform::ErrorKind why) {
        Status s(kIOError, msg, msg2);
        s.why_ = why;
        return s;
    }
    // The database is held open by another process (the game, a server, another trim).
    static Status InUse(const Slice& msg, const Slice& msg2 = Slice()) { return Status(kInUse, msg, msg2); }

    bool ok() const { return code_ == kOk; }
    bool IsNotFound() const { return code_ == kNotFound; }
    bool IsCorruption() const { return code_ == kCorruption; }
    bool IsIOError() const { return code_ == kIOError; }
    bool IsNotSupportedError() const { return code_ == kNotSupported; }
    bool IsInvalidArgument() const { return code_ == kInvalidArgument; }
    bool IsInUse() const { return code_ == kInUse; }
    // For an IOError from a failed system call, why it failed; Other otherwise.
    platform::ErrorKind errorKind() const { return why_; }

    std::string ToString() const {
        if (ok()) return "OK";
        const char* type = "";
        switch (code_) {
            case kNotFound: type = "NotFound: "; break;
            case kCorruption: type = "Corruption: "; break;
            case kNotSupported: type = "Not implemented: "; break;
            case kInvalidArgument: type = "Invalid argument: "; break;
            case kIOError: type = "IO error: "; break;
            case kInUse: type = "In use: "; break;
            default: break;
        }
        return type + msg_;
    }

private:
    enum Code { kOk = 0, kNotFound, kCorruption, kNotSupported, kInvalidArgument, kIOError, kInUse };

    Status(Code code, const Slice& msg, const Slice& msg2) : code_(code), msg_(msg.ToString()) {
        if (!msg2.empty()) { msg_ += ": "; msg_ += msg2.ToString(); }
    }

    Code code_ = kOk;
    std::string msg_;
    platform::ErrorKind why_ = platform::ErrorKind::Other;
};

}  // namespace leveldb
