#pragma once
// How a trim writes: the keys it deletes, kept outside memory, and every other
// change, merged in key order into the one new table that adds the whole trim.
// Used inside the engine only.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/progress.h"
#include "engine/reporter.h"
#include "engine/scratch_files.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "leveldb/write_batch.h"

// Keys a trim walks again later (the ones it deletes, the entities it checks),
// added in key order, each with a number of its own, kept in a temporary file
// outside the world rather than in memory, so that a world with millions of
// them needs no more memory than one with none. Should no temporary file be
// possible, they are kept in memory instead.
class KeySpill {
public:
    KeySpill() = default;
    KeySpill(const KeySpill&) = delete;
    KeySpill& operator=(const KeySpill&) = delete;
    ~KeySpill() { clear(); }

    void add(std::string_view key, uint32_t number = 0) {
        ++count_;
        if (!file_ && !inMemory_) open();
        if (inMemory_) {
            memory_.emplace_back(std::string(key), number);
            return;
        }
        // Keys come sorted and neighbours share most of their bytes (one chunk's
        // records differ only in the tag), so each is stored as the length it
        // shares with the one before and the rest: a few bytes a key on disk.
        size_t shared = 0;
        const size_t most = std::min(key.size(), lastWritten_.size());
        while (shared < most && key[shared] == lastWritten_[shared]) ++shared;
        char head[15];
        size_t n = putVarint(head, static_cast<uint32_t>(shared));
        n += putVarint(head + n, static_cast<uint32_t>(key.size() - shared));
        n += putVarint(head + n, number);
        const size_t rest = key.size() - shared;
        if (std::fwrite(head, 1, n, file_) != n || std::fwrite(key.data() + shared, 1, rest, file_) != rest)
            failed_ = true;
        lastWritten_.assign(key.data(), key.size());
    }
    uint64_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Forgets every key and gives back the file or the memory.
    void clear() {
        if (file_) std::fclose(file_);
        file_ = nullptr;
        if (!path_.empty()) {
            std::error_code ec;
            std::filesystem::remove(path_, ec);
        }
        path_.clear();
        lastWritten_.clear();
        lastRead_.clear();
        std::vector<std::pair<std::string, uint32_t>>().swap(memory_);
        inMemory_ = failed_ = false;
        count_ = at_ = 0;
    }

    // Reading back, in the order added.
    bool rewind() {
        at_ = 0;
        lastRead_.clear();
        if (inMemory_ || !file_) return true;
        if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) failed_ = true;
        return !failed_;
    }
    bool next(std::string* key, uint32_t* number = nullptr) {
        if (at_ >= count_ || failed_) return false;
        if (inMemory_) {
            key->swap(memory_[at_].first);
            if (number) *number = memory_[at_].second;
            ++at_;
            return true;
        }
        if (!readKey(file_, &lastRead_, number)) {
            failed_ = true;
            return false;
        }
        *key = lastRead_;
        ++at_;
        return true;
    }
    bool failed() const { return failed_; }
    // Makes every key added so far readable by a SpillReader.
    bool flush() {
        if (file_ && std::fflush(file_) != 0) failed_ = true;
        return !failed_;
    }

private:
    friend class SpillReader;
    void open() {
        // Named for this process, so that a later run removes it if this one is killed.
        const std::filesystem::path p = newScratchPath(".keys");
        if (!p.empty()) {
            file_ = std::fopen(p.string().c_str(), "w+b");
            if (file_) std::setvbuf(file_, nullptr, _IOFBF, 1 << 18);
            if (file_) path_ = p.string();
        }
        if (!file_) inMemory_ = true;
    }

    static size_t putVarint(char* out, uint32_t v) {
        size_t n = 0;
        for (;; v >>= 7) {
            out[n++] = static_cast<char>((v & 0x7f) | (v >= 0x80 ? 0x80 : 0));
            if (v < 0x80) return n;
        }
    }
    static bool getVarint(std::FILE* file, uint32_t* v) {
        *v = 0;
        for (int shift = 0;; shift += 7) {
            const int c = std::fgetc(file);
            if (c == EOF || shift > 28) return false;
            *v |= static_cast<uint32_t>(c & 0x7f) << shift;
            if (!(c & 0x80)) return true;
        }
    }
    // The next key of a spill file: last holds the key before it, and then this one.
    static bool readKey(std::FILE* file, std::string* last, uint32_t* number) {
        uint32_t shared = 0, rest = 0, n = 0;
        if (!getVarint(file, &shared) || !getVarint(file, &rest) || !getVarint(file, &n) || shared > last->size())
            return false;
        last->resize(shared + rest);
        if (rest > 0 && std::fread(&(*last)[shared], 1, rest, file) != rest) return false;
        if (number) *number = n;
        return true;
    }

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string lastWritten_, lastRead_;
    bool inMemory_ = false;
    bool failed_ = false;
    uint64_t count_ = 0, at_ = 0;
    std::vector<std::pair<std::string, uint32_t>> memory_;
};

// Reads a spill's keys in order, on its own: neither the spill's read position
// nor other readers move it, so that threads can each read their part of the
// same keys. The spill must be flushed first and not be added to meanwhile.
class SpillReader {
public:
    explicit SpillReader(const KeySpill& spill) : spill_(spill) {
        if (spill_.inMemory_ || spill_.count_ == 0) return;
        file_ = spill_.path_.empty() ? nullptr : std::fopen(spill_.path_.c_str(), "rb");
        if (file_) std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
        else failed_ = true;
    }
    SpillReader(const SpillReader&) = delete;
    SpillReader& operator=(const SpillReader&) = delete;
    ~SpillReader() {
        if (file_) std::fclose(file_);
    }
    bool next(std::string* key) {
        if (failed_ || spill_.failed_ || at_ >= spill_.count_) return false;
        if (spill_.inMemory_) {
            *key = spill_.memory_[at_++].first;
            return true;
        }
        if (!KeySpill::readKey(file_, &last_, nullptr)) {
            failed_ = true;
            return false;
        }
        *key = last_;
        ++at_;
        return true;
    }
    bool failed() const { return failed_ || spill_.failed_; }

private:
    const KeySpill& spill_;
    std::FILE* file_ = nullptr;
    std::string last_;
    uint64_t at_ = 0;
    bool failed_ = false;
};

// Everything a trim writes besides the deletions kept in spill files: the
// repaired digests and the shortened portal value.
using Changes = std::map<std::string, std::optional<std::string>>;

// The trim's writes in key order: the deletions the scan met (in key order
// already), the lost entities' deletions (sorted) and the other changes, merged.
// With a reporter, counts the deletions on the bar as they are taken. Any
// number of further readers can start after a given key (ReadFrom), each on
// its own thread, for a compaction that applies the changes range by range.
class TrimChanges : public leveldb::ChangeSource {
public:
    TrimChanges(const std::vector<KeySpill*>& scanned, KeySpill* lost, const Changes& rest, Reporter* r,
                uint64_t deletions)
        : scanned_(scanned), lost_(lost), rest_(rest), next_(rest.begin()), deletions_(deletions) {
        if (r) rule_.emplace(*r);
        for (KeySpill* list : scanned_)
            if (!list->flush()) status_ = unreadable();
        if (lost_ && !lost_->flush()) status_ = unreadable();
        start();
    }
    bool Next(leveldb::Slice* key, leveldb::Slice* value, bool* deletion) override {
        if (!status_.ok()) return false;
        const bool haveRest = next_ != rest_.end();
        if (!haveScanned_ && !haveLost_ && !haveRest) return false;
        // The smallest key of the three; a key in several of them is written once,
        // and a change with a value wins over a deletion (the later decision).
        const std::string* least = nullptr;
        if (haveScanned_) least = &scannedKey_;
        if (haveLost_ && (!least || lostKey_ < *least)) least = &lostKey_;
        if (haveRest && (!least || next_->first <= *least)) least = &next_->first;
        current_ = *least;
        const bool fromRest = haveRest && next_->first == current_;
        if (haveScanned_ && scannedKey_ == current_) pullScanned();
        if (haveLost_ && lostKey_ == current_) pullLost();
        if (!status_.ok()) return false;
        if (fromRest) {
            *deletion = !next_->second.has_value();
            *value = next_->second ? leveldb::Slice(*next_->second) : leveldb::Slice();
            ++next_;
        } else {
            *deletion = true;
            *value = leveldb::Slice();
        }
        *key = current_;
        if (*deletion && rule_) rule_->step(counted_++, deletions_);
        return true;
    }
    leveldb::Status status() const override { return status_; }
    std::unique_ptr<leveldb::ChangeSource> ReadFrom(const leveldb::Slice* after) override {
        std::unique_ptr<TrimChanges> reader(new TrimChanges(scanned_, lost_, rest_));
        if (after) reader->skipTo(std::string(after->data(), after->size()));
        return reader;
    }

private:
    // A further reader: the lists are flushed already, and it reports nothing.
    TrimChanges(const std::vector<KeySpill*>& scanned, KeySpill* lost, const Changes& rest)
        : scanned_(scanned), lost_(lost), rest_(rest), next_(rest.begin()), deletions_(0) {
        start();
    }
    static leveldb::Status unreadable() { return leveldb::Status::IOError("cannot read back the keys to delete"); }
    void start() {
        for (KeySpill* list : scanned_) readers_.emplace_back(new SpillReader(*list));
        if (lost_) lostReader_.reset(new SpillReader(*lost_));
        pullScanned();
        pullLost();
    }
    // Past every change up to and including key.
    void skipTo(const std::string& key) {
        while (haveScanned_ && scannedKey_ <= key && status_.ok()) pullScanned();
        while (haveLost_ && lostKey_ <= key && status_.ok()) pullLost();
        next_ = rest_.upper_bound(key);
    }
    // The scanned lists hold consecutive key ranges: read one after the other.
    void pullScanned() {
        haveScanned_ = false;
        for (; list_ < readers_.size(); ++list_) {
            haveScanned_ = readers_[list_]->next(&scannedKey_);
            if (readers_[list_]->failed()) status_ = unreadable();
            if (haveScanned_ || !status_.ok()) return;
        }
    }
    void pullLost() {
        haveLost_ = lostReader_ && lostReader_->next(&lostKey_);
        if (lostReader_ && lostReader_->failed()) status_ = unreadable();
    }
    const std::vector<KeySpill*>& scanned_;
    std::vector<std::unique_ptr<SpillReader>> readers_;
    size_t list_ = 0;
    bool haveScanned_ = false;
    KeySpill* lost_;
    std::unique_ptr<SpillReader> lostReader_;
    bool haveLost_ = false;
    std::string scannedKey_, lostKey_, current_;
    leveldb::Status status_;
    const Changes& rest_;
    Changes::const_iterator next_;
    std::optional<ProgressRule> rule_;
    uint64_t deletions_;
    uint64_t counted_ = 0;
};

// Stands in for the database during the portal step, so that the shortened
// value joins the trim's other writes: reads see the database as it was before
// the trim, and the one write is kept (staging) or answered with the outcome of
// writing all of them (once committed).
class PortalStage : public leveldb::DB {
public:
    explicit PortalStage(leveldb::DB* db) : db_(db) {}
    void commit(const leveldb::Status& outcome) {
        committed_ = true;
        outcome_ = outcome;
    }
    Changes staged;

    leveldb::Status Get(const leveldb::ReadOptions& o, const leveldb::Slice& key, std::string* value) override {
        auto it = reads_.find(key.ToString());
        if (it == reads_.end()) {
            std::string v;
            const leveldb::Status s = db_->Get(o, key, &v);
            it = reads_.emplace(key.ToString(), std::make_pair(s, std::move(v))).first;
        }
        *value = it->second.second;
        return it->second.first;
    }
    leveldb::Status Put(const leveldb::WriteOptions&, const leveldb::Slice& key, const leveldb::Slice& value) override {
        if (committed_) return outcome_;
        staged[key.ToString()] = value.ToString();
        return leveldb::Status::OK();
    }
    leveldb::Status Delete(const leveldb::WriteOptions&, const leveldb::Slice&) override { return unsupported(); }
    leveldb::Status Write(const leveldb::WriteOptions&, leveldb::WriteBatch*) override { return unsupported(); }
    leveldb::Iterator* NewIterator(const leveldb::ReadOptions& o) override { return db_->NewIterator(o); }
    const leveldb::Snapshot* GetSnapshot() override { return db_->GetSnapshot(); }
    void ReleaseSnapshot(const leveldb::Snapshot* s) override { db_->ReleaseSnapshot(s); }
    bool GetProperty(const leveldb::Slice& p, std::string* v) override { return db_->GetProperty(p, v); }
    leveldb::Status CompactRange(const leveldb::Slice*, const leveldb::Slice*) override { return unsupported(); }

private:
    static leveldb::Status unsupported() { return leveldb::Status::NotSupported("portal step"); }
    leveldb::DB* db_;
    std::map<std::string, std::pair<leveldb::Status, std::string>> reads_;
    bool committed_ = false;
    leveldb::Status outcome_;
};
