#pragma once
// Keys kept outside memory, in key order, and read back by one or more readers.
// Used inside the engine only.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/scratch_files.h"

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
