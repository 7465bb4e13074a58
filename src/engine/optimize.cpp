#include "engine/optimize.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <future>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/progress.h"
#include "platform/platform.h"

uint64_t databaseBytes(const std::string& dbDir) {
    std::error_code ec;
    uint64_t total = 0;
    for (std::filesystem::directory_iterator it(std::filesystem::u8path(dbDir), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const uintmax_t size = it->file_size(fileError);
        if (!fileError) total += size;
    }
    return total;
}


uint64_t optimizeSpaceNeeded(const std::string& dbDir) {
    const uint64_t total = databaseBytes(dbDir);
    return total + total / 10 + 4 * 1000 * 1000;  // and room for a new log and MANIFEST
}

namespace {

// Stops the dot animation for good once the compaction task reports that it is done,
// so a dot sent a moment later can never cover "Optimized"; also keeps the two
// threads from reporting at the same time.
class OptimizeGate : public Reporter {
public:
    explicit OptimizeGate(Reporter& inner) : inner_(inner) {}
    void log(const std::string& line) override { finish([&] { inner_.log(line); }); }
    void progress(int p) override { finish([&] { inner_.progress(p); }); }
    void format(const std::string& t) override { finish([&] { inner_.format(t); }); }
    void label(const std::string& t) override { finish([&] { inner_.label(t); }); }
    void dot(const std::string& t) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!finished_) inner_.format(t);
    }
private:
    template <class F>
    void finish(F f) {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
        f();
    }
    Reporter& inner_;
    std::mutex mutex_;
    bool finished_ = false;
};

}  // namespace

int optimizeWorld(leveldb::DB* db, Reporter& r, leveldb::Status* error) {
    const leveldb::Status first = db->CompactRange(nullptr, nullptr);
    const leveldb::Status second = first.ok() ? db->CompactRange(nullptr, nullptr) : leveldb::Status::OK();
    const bool ok = first.ok() && second.ok();
    if (!ok && error) *error = first.ok() ? second : first;
    r.label("Finished Optimizing...");
    r.format("Optimized");
    r.progress(100);
    if (!ok) r.log("Error optimizing the database: " + (first.ok() ? second : first).ToString());
    return ok ? 100 : -1;
}

bool runOptimize(leveldb::DB* db, Reporter& r, leveldb::Status* error) {
    r.label("Optimizing World... This can take a long time!");
    r.progress(0);
    OptimizeGate gate(r);
    auto task = [db, &gate, error]() -> int {
        try {
            return optimizeWorld(db, gate, error);
        } catch (const std::exception& e) {
            gate.log(std::string("Error optimizing the database: ") + e.what());
        } catch (...) {
            gate.log("Error optimizing the database.");
        }
        return -1;
    };
    std::future<int> done;
    try {
        done = std::async(std::launch::async, task);
    } catch (const std::system_error&) {
        return task() == 100;  // no second thread to be had: compact without the animation
    }
    DotAnimation dots;
    while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        gate.dot(dots.next());
        done.wait_for(std::chrono::milliseconds(100));
    }
    return done.get() == 100;
}

bool optimizeHasRoom(const std::string& dbDir) {
    std::error_code ec;
    const std::filesystem::space_info space = std::filesystem::space(std::filesystem::u8path(dbDir), ec);
    return ec || space.available >= optimizeSpaceNeeded(dbDir);  // unknown: let the optimize find out
}

// A compaction that runs out of space stops halfway through: say so before it starts.
bool optimizeFits(const std::string& dbDir, bool trimmed, Reporter& r) {
    const uint64_t needed = optimizeSpaceNeeded(dbDir);
    std::error_code ec;
    const std::filesystem::space_info space = std::filesystem::space(std::filesystem::u8path(dbDir), ec);
    if (ec || space.available >= needed) return true;  // unknown: let the optimize find out
    r.log("");
    r.log("Optimize needs about " + formatSize(needed, SizeRounding::Up) + " free on this disk; " + formatSize(space.available, SizeRounding::Down) +
          " are free. " + (trimmed ? "The trim itself is complete." : "Nothing was changed."));
    return false;
}

