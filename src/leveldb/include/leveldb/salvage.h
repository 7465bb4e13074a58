#pragma once
// Rescue of a damaged database into a new one: every record that can still be
// read, the newest version of each key, written in one pass into another folder.
// The damaged folder is only ever read.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "leveldb/db.h"
#include "leveldb/options.h"
#include "leveldb/status.h"

namespace leveldb {

// A stretch of a file that could not be read.
struct SalvageLoss {
    std::string file;         // bare name inside the database folder
    uint64_t offset = 0;      // first byte skipped
    uint64_t length = 0;      // bytes skipped (a missing file: its recorded size, if known)
    std::string what;         // why, in words
    // False when the stretch held no records (a filter block, a damaged
    // manifest whose tables were all read anyway): nothing of the world is lost.
    bool records = true;
    // User keys around the loss, as far as the file tells them: the lost records
    // sort after from_key and before to_key. Empty when unknown.
    std::string from_key, to_key;
};

struct SalvageResult {
    uint64_t tables_read = 0;       // table files read (whole or in part)
    uint64_t logs_read = 0;
    uint64_t blocks_read = 0;       // data blocks read whole
    uint64_t blocks_copied = 0;     // of those, copied into the new database as stored
    uint64_t records_read = 0;      // every version found, deletions too
    uint64_t records_kept = 0;      // live keys written into the new database
    // Records kept from the verified start of a batch whose later fragments
    // were damaged (their bytes are still counted in the loss).
    uint64_t batch_records_saved = 0;
    uint64_t tables_written = 0;
    uint64_t bytes_written = 0;
    bool manifest_used = false;     // the manifest told which files are live
    uint64_t tables_left_out = 0;   // tables the manifest does not name: left over from earlier work
    bool cancelled = false;
    std::vector<SalvageLoss> losses;

    // Whether records may be missing from the new database.
    bool lost() const {
        for (const auto& l : losses)
            if (l.records) return true;
        return false;
    }
};

struct SalvageControl {
    // Bytes of input read, of the total; called on the calling thread.
    ProgressCallback progress;
    // Set from another thread to stop; the result then has cancelled set.
    const std::atomic<bool>* cancel = nullptr;
    // Records of the logs held in memory before they are sorted into a scratch
    // table; the rest of the reading holds one block per open table.
    size_t log_memory = 16 << 20;
};

// Reads every log and table of the database in folder `from` that can be read,
// skipping damaged log records and table blocks (a block whose checksum fails is
// never used; a table whose index is damaged is searched for blocks by their
// trailers), and writes the newest live version of every key into a new
// database in folder `to`, which must exist and be empty: tables in key order,
// a manifest and CURRENT, each synced, then the folder. options are the
// options of the new database (compression, filter, block size); their
// compressors also read `from`. Nothing in `from` is opened for writing and no
// lock is taken there. An error that leaves no usable result (the new folder
// cannot be written, `from` cannot be listed) is returned; damage is not an
// error but a loss in *result.
Status SalvageDatabase(const std::string& from, const std::string& to, const Options& options,
                       const SalvageControl& control, SalvageResult* result);

}  // namespace leveldb
