#pragma once
// The one walk of a backup that a restore makes: its chunk records inside the
// areas that come back, in key order, as the first change source of the
// world's AddTables (or only counted, in a dry run). Used inside the engine
// only (restore.cpp).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/reporter.h"
#include "engine/restore_plan.h"
#include "leveldb/db.h"
#include "leveldb/status.h"

namespace platform {
class WorkerPool;
}

class ChunkRecordStream : public leveldb::ChangeSource {
public:
    ChunkRecordStream(leveldb::DB* source, const RestoreGround& ground, Reporter& r);
    ~ChunkRecordStream() override;  // stops the readers and joins them
    ChunkRecordStream(const ChunkRecordStream&) = delete;
    ChunkRecordStream& operator=(const ChunkRecordStream&) = delete;

    // Whether another record follows, reading up to it; false at the end or on
    // a failed read (status()).
    bool Peek();
    bool Next(leveldb::Slice* key, leveldb::Slice* value, bool* deletion) override;
    leveldb::Status status() const override { return status_; }
    // Whole once the stream has ended with status OK.
    const ChunkWalkTally& tally() const { return tally_; }

    struct Piece;
    struct Batch {
        std::string bytes;
        std::vector<uint32_t> sizes;  // key size, value size, ... in the order of bytes
        size_t records() const { return sizes.size() / 2; }
    };

private:
    bool nextBatch();
    Batch spareBatch();
    void readPieces();

    leveldb::DB* source_;
    const RestoreGround& ground_;
    Reporter& r_;
    ChunkWalkTally tally_;
    std::vector<std::unique_ptr<Piece>> pieces_;
    std::mutex mutex_;
    std::condition_variable changed_;
    size_t buffered_ = 0;              // bytes ready in every piece
    std::vector<Batch> spare_;         // passed on, their buffers kept for the readers
    size_t piece_ = 0;                 // the one being passed on
    std::atomic<size_t> nextPiece_{0};  // the next one a reader takes
    std::atomic<bool> stop_{false};
    std::unique_ptr<platform::WorkerPool> pool_;  // none: this thread reads each piece itself
    Batch batch_;
    size_t at_ = 0, offset_ = 0;
    leveldb::Status status_;
    bool ended_ = false;
    int progress_ = -1;
};
