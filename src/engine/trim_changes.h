#pragma once
// How a trim writes: the keys it deletes, kept outside memory, and every other
// change, merged in key order into the one stream that the new table or the
// compaction takes. Used inside the engine only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/key_spill.h"
#include "engine/progress.h"
#include "engine/reporter.h"
#include "leveldb/db.h"
#include "leveldb/slice.h"
#include "leveldb/status.h"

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
