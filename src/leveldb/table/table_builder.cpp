#include "table/table_builder.h"

#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/worker_pool.h"
#include "table/block_builder.h"
#include "util/coding.h"
#include "util/crc32c.h"
#include "db/dbformat.h"
#include "table/filter_block.h"
#include "table/format.h"
#include "leveldb/compressor.h"
#include "leveldb/filter_policy.h"

namespace leveldb {
namespace {

// One data block on its way to the file.
struct Job {
    // Changed under mu once the job is queued. Only kDone jobs leave the queue for writing, so a
    // pointer to a kRunning job stays valid while mu is released.
    enum State { kPending, kRunning, kDone };
    State state = kPending;
    bool sealed = false;  // stored bytes and trailer taken as they are from another table
    std::string raw;
    std::string compressed;
    unsigned char type = kNoCompression;
    char trailer[kBlockTrailerSize];
    // User keys "ab" and "c" are kept as "abc" with key_lengths {2, 1}. They travel with the job
    // because the filter needs the block's file offset, which is not known while earlier blocks
    // are still in flight.
    std::string filter_keys;  // user keys of the block, back to back
    std::vector<uint32_t> key_lengths;

    Slice contents() const { return type == kNoCompression ? Slice(raw) : Slice(compressed); }
};

// Compresses with the table's compressor, keeps the result only when it saves at
// least 1/8 (as every LevelDB writer does), and computes the trailer.
void CompressAndSeal(const Compressor* compressor, Job* job) {
    job->type = kNoCompression;
    if (compressor != nullptr) {
        job->compressed.clear();
        compressor->compress(job->raw.data(), job->raw.size(), job->compressed);
        // For 4096 raw bytes the limit is 4096 - 512 = 3584, so a result of 3583 bytes is kept and
        // one of 3584 is dropped in favour of the raw block.
        if (job->compressed.size() < job->raw.size() - job->raw.size() / 8) {
            job->type = static_cast<unsigned char>(compressor->uniqueCompressionID);
        }
    }
    if (job->type == kNoCompression) job->compressed = std::string();  // free it early
    const Slice c = job->contents();
    uint32_t crc = crc32c::Value(c.data(), c.size());
    const char t = static_cast<char>(job->type);
    // The checksum covers the type byte as well as the stored bytes, so a damaged compression id
    // is caught too.
    crc = crc32c::Extend(crc, &t, 1);
    job->trailer[0] = t;
    EncodeFixed32(job->trailer + 1, crc32c::Mask(crc));
}

// Index data of one submitted block. In threaded mode the separator and the handle can arrive in
// either order: the separator comes with the next key, the handle when the block is written.
struct IndexSlot {
    std::string separator;
    bool has_separator = false;
    BlockHandle handle;
    bool has_handle = false;
};

}  // namespace

struct TableBuilder::Rep {
    Options options;
    platform::WritableFile* file;
    const Compressor* compressor;
    uint64_t offset = 0;  // bytes written to the file
    Status status;
    BlockBuilder data_block;
    BlockBuilder index_block;
    std::string last_key;
    uint64_t num_entries = 0;
    uint64_t num_data_blocks = 0;
    bool closed = false;
    std::unique_ptr<FilterBlockBuilder> filter;
    std::unique_ptr<Job> current;  // keys of the block being built
    std::deque<IndexSlot> index_slots;  // blocks whose index entry is not written yet

    // Threaded mode. Jobs are written strictly in submission order.
    std::mutex mu;
    std::condition_variable done_cv;  // caller: a job finished
    std::deque<std::unique_ptr<Job>> jobs;
    std::unique_ptr<platform::WorkerPool> pool;  // compresses pending jobs
    // Number of queued jobs above which Submit makes the caller help or wait; two workers give 4.
    size_t max_in_flight = 0;
    uint64_t in_flight_raw = 0;
    // Running compressed/raw totals, for FileSize() estimates of pending blocks.
    uint64_t written_raw = 0, written_stored = 0;

    Rep(const Options& opt, platform::WritableFile* f)
        : options(opt),
          file(f),
          compressor(opt.compressors[0]),
          data_block(opt.block_restart_interval),
          index_block(1) {
        if (opt.filter_policy != nullptr) {
            filter.reset(new FilterBlockBuilder(opt.filter_policy));
        }
        current.reset(new Job);
    }

    bool threaded() const { return pool && pool->size() > 0; }

    // Compresses the oldest pending job, if there is one, with mu released while
    // it runs; l holds mu before and after. False when no job was pending.
    bool CompressOldestPending(std::unique_lock<std::mutex>& l) {
        for (auto& j : jobs) {
            if (j->state != Job::kPending) continue;
            Job* job = j.get();
            job->state = Job::kRunning;
            l.unlock();
            CompressAndSeal(compressor, job);
            l.lock();
            job->state = Job::kDone;
            done_cv.notify_all();
            return true;
        }
        return false;
    }

    // One turn of a pool thread, given for each job submitted: compresses the
    // oldest pending job, if the caller has not taken every one itself.
    void CompressOnePending() {
        std::unique_lock<std::mutex> l(mu);
        CompressOldestPending(l);
    }

    // The first error sticks: later calls write nothing and leave offset where it is.
    void Append(const Slice& data) {
        if (!status.ok()) return;
        if (!file->append(data.data(), data.size())) status = Status::IOError("cannot write table file", Slice(), platform::lastErrorKind());
        offset += data.size();
    }

    // Once the block after the last one in the index has begun (next_key is its
    // first key), the last block's separator needs to reach only that key; at the
    // end of the table (no next key) it is a short key after the last one.
    void SeparateLastBlock(const Slice* next_key) {
        if (index_slots.empty() || index_slots.back().has_separator) return;
        std::string sep = last_key;
        if (next_key)
            InternalKeyComparator().FindShortestSeparator(&sep, *next_key);
        else
            InternalKeyComparator().FindShortSuccessor(&sep);
        index_slots.back().separator = std::move(sep);
        index_slots.back().has_separator = true;
        if (next_key) TryEmitIndexEntries();
    }

    // Stops at the first incomplete slot, because index entries must be added in block order even
    // when a later slot is already complete.
    void TryEmitIndexEntries() {
        while (!index_slots.empty() && index_slots.front().has_separator && index_slots.front().has_handle) {
            std::string h;
            index_slots.front().handle.EncodeTo(&h);
            index_block.Add(index_slots.front().separator, h);
            index_slots.pop_front();
        }
    }

    // Caller's thread, in block order.
    void WriteJob(Job* job, size_t slot) {
        if (filter) {
            // Must come before the block's own bytes are appended, while offset is still the
            // block's start.
            filter->StartBlock(offset);
            size_t pos = 0;
            for (uint32_t len : job->key_lengths) {
                filter->AddKey(Slice(job->filter_keys.data() + pos, len));
                pos += len;
            }
        }
        const Slice c = job->contents();
        BlockHandle handle;
        handle.set_offset(offset);
        // The handle's size leaves out the trailer: 1000 content bytes give size 1000, yet offset
        // moves on by 1005.
        handle.set_size(c.size());
        Append(c);
        Append(Slice(job->trailer, kBlockTrailerSize));
        written_raw += job->raw.size();
        written_stored += c.size() + kBlockTrailerSize;
        index_slots[slot].handle = handle;
        index_slots[slot].has_handle = true;
        TryEmitIndexEntries();
    }

    // Writes every finished job at the front of the queue. Returns with mu held.
    void WriteFinishedFront(std::unique_lock<std::mutex>& l) {
        while (!jobs.empty() && jobs.front()->state == Job::kDone) {
            std::unique_ptr<Job> job = std::move(jobs.front());
            jobs.pop_front();
            in_flight_raw -= job->raw.size();
            // The job has left the queue and is owned here, so the file write can run without mu
            // and workers keep going.
            l.unlock();
            // The slot of the oldest unwritten block is the first without a handle.
            size_t slot = 0;
            while (index_slots[slot].has_handle) ++slot;
            WriteJob(job.get(), slot);
            l.lock();
        }
    }

    // Compresses the oldest pending job on the caller's thread, or waits for a
    // worker to finish one. Returns false when nothing is left in flight.
    bool HelpOrWait(std::unique_lock<std::mutex>& l) {
        WriteFinishedFront(l);
        if (jobs.empty()) return false;
        if (!CompressOldestPending(l)) done_cv.wait(l);
        WriteFinishedFront(l);
        return true;
    }

    void Submit(std::unique_ptr<Job> job) {
        index_slots.emplace_back();
        if (job->sealed) job->state = Job::kDone;
        if (!threaded()) {
            if (!job->sealed) CompressAndSeal(compressor, job.get());
            WriteJob(job.get(), index_slots.size() - 1);
            return;
        }
        std::unique_lock<std::mutex> l(mu);
        in_flight_raw += job->raw.size();
        jobs.push_back(std::move(job));
        l.unlock();
        pool->submit([this](unsigned) { CompressOnePending(); });
        l.lock();
        WriteFinishedFront(l);
        while (jobs.size() > max_in_flight) HelpOrWait(l);
    }

    void DrainAll() {
        if (!threaded()) return;
        std::unique_lock<std::mutex> l(mu);
        while (HelpOrWait(l)) {
        }
    }

    // Jobs still pending stay as they are: only an abandoned table has any.
    void StopWorkers() {
        pool->stop();
        pool.reset();
    }

    void FlushDataBlock() {
        // Skipping an empty block avoids an index slot for which there is no key.
        if (data_block.empty()) return;
        // The filter keys gathered in current go with the block, and a fresh Job collects those of
        // the next one.
        std::unique_ptr<Job> job = std::move(current);
        current.reset(new Job);
        job->raw = data_block.Release();
        ++num_data_blocks;
        Submit(std::move(job));
    }

    // Index, metaindex: compressed like data blocks, written on this thread.
    void WriteSmallBlock(std::string raw, bool compress, BlockHandle* handle) {
        // The Job is only a scratch holder here and skips the queue, so queued data blocks must be
        // drained first or the offsets would be out of order.
        Job job;
        job.raw = std::move(raw);
        CompressAndSeal(compress ? compressor : nullptr, &job);
        const Slice c = job.contents();
        handle->set_offset(offset);
        handle->set_size(c.size());
        Append(c);
        Append(Slice(job.trailer, kBlockTrailerSize));
    }
};

TableBuilder::TableBuilder(const Options& options, platform::WritableFile* file, int background_threads)
    : rep_(new Rep(options, file)) {
    if (background_threads > 0) {
        rep_->max_in_flight = static_cast<size_t>(background_threads) + 2;
        // Room for a turn per block in flight; a fuller queue means the caller
        // compresses, as it does when the workers fall behind.
        rep_->pool.reset(new platform::WorkerPool(unsigned(background_threads), rep_->max_in_flight + 1));
    }
}

TableBuilder::~TableBuilder() {
    if (rep_->threaded()) rep_->StopWorkers();
}

void TableBuilder::Add(const Slice& key, const Slice& value) {
    Rep* r = rep_.get();
    if (r->closed || !r->status.ok()) return;
    // A table with keys out of order would silently hide data from every reader,
    // so refuse it here rather than write it.
    if (key.size() < 8 || (r->num_entries > 0 && CompareInternalKey(key, r->last_key) <= 0)) {
        r->status = Status::InvalidArgument("table keys must be internal keys in strictly increasing order");
        return;
    }
    r->SeparateLastBlock(&key);
    if (r->filter) {
        const Slice user_key = ExtractUserKey(key);
        r->current->filter_keys.append(user_key.data(), user_key.size());
        r->current->key_lengths.push_back(static_cast<uint32_t>(user_key.size()));
    }
    r->last_key.assign(key.data(), key.size());
    r->num_entries++;
    r->data_block.Add(key, value);
    if (r->data_block.CurrentSizeEstimate() >= r->options.block_size) r->FlushDataBlock();
}

Status TableBuilder::status() const {
    if (rep_->threaded()) {
        std::lock_guard<std::mutex> l(rep_->mu);
        return rep_->status;
    }
    return rep_->status;
}

Status TableBuilder::Finish() {
    Rep* r = rep_.get();
    if (r->closed) return r->status;
    r->FlushDataBlock();
    r->DrainAll();
    if (r->threaded()) r->StopWorkers();
    r->closed = true;
    r->SeparateLastBlock(nullptr);
    r->TryEmitIndexEntries();

    BlockHandle filter_handle;
    if (r->filter) {
        // Close the windows up to the end of the data, as every LevelDB writer
        // does, so the filter array has the same length as theirs.
        r->filter->StartBlock(r->offset);
        const Slice f = r->filter->Finish();
        r->WriteSmallBlock(f.ToString(), /*compress=*/false, &filter_handle);
    }
    BlockBuilder meta(r->options.block_restart_interval);
    if (r->filter) {
        std::string h;
        filter_handle.EncodeTo(&h);
        meta.Add(std::string("filter.") + r->options.filter_policy->Name(), h);
    }
    BlockHandle metaindex_handle, index_handle;
    r->WriteSmallBlock(meta.Release(), true, &metaindex_handle);
    r->WriteSmallBlock(r->index_block.Release(), true, &index_handle);
    Footer footer;
    footer.set_metaindex_handle(metaindex_handle);
    footer.set_index_handle(index_handle);
    std::string f;
    footer.EncodeTo(&f);
    r->Append(f);
    if (r->status.ok() && !r->file->flush()) r->status = Status::IOError("cannot write table file", Slice(), platform::lastErrorKind());
    return r->status;
}

void TableBuilder::Abandon() {
    Rep* r = rep_.get();
    if (r->threaded()) r->StopWorkers();
    std::lock_guard<std::mutex> l(r->mu);
    r->jobs.clear();
    r->closed = true;
}

void TableBuilder::AddStoredBlock(const Slice& stored, const Slice& first_key, const Slice& last_key,
                                  const std::string& user_keys, const std::vector<uint32_t>& key_lengths) {
    Rep* r = rep_.get();
    if (r->closed || !r->status.ok()) return;
    if (stored.size() <= kBlockTrailerSize || first_key.size() < 8 || last_key.size() < 8 ||
        CompareInternalKey(first_key, last_key) > 0 ||
        (r->num_entries > 0 && CompareInternalKey(first_key, r->last_key) <= 0)) {
        r->status = Status::InvalidArgument("table keys must be internal keys in strictly increasing order");
        return;
    }
    r->FlushDataBlock();
    r->SeparateLastBlock(&first_key);
    std::unique_ptr<Job> job(new Job);
    job->sealed = true;
    const size_t n = stored.size() - kBlockTrailerSize;
    job->type = static_cast<unsigned char>(stored[n]);
    if (job->type == kNoCompression) job->raw.assign(stored.data(), n);
    else job->compressed.assign(stored.data(), n);
    std::memcpy(job->trailer, stored.data() + n, kBlockTrailerSize);
    if (r->filter) {
        job->filter_keys = user_keys;
        job->key_lengths = key_lengths;
    }
    r->last_key.assign(last_key.data(), last_key.size());
    r->num_entries += key_lengths.size();
    ++r->num_data_blocks;
    r->Submit(std::move(job));
}

uint64_t TableBuilder::NumEntries() const { return rep_->num_entries; }

uint64_t TableBuilder::NumDataBlocks() const { return rep_->num_data_blocks; }

uint64_t TableBuilder::FileSize() const {
    Rep* r = rep_.get();
    if (!r->threaded()) return r->offset;
    std::lock_guard<std::mutex> l(r->mu);
    uint64_t pending = r->in_flight_raw;
    if (r->written_raw > 0) pending = pending * r->written_stored / r->written_raw;
    return r->offset + pending;
}

}  // namespace leveldb
