/*
 * Builds and queries Bloom filters stored as a bit array followed by one byte holding the probe
 * count. CreateFilter and KeyMayMatch must derive the same probe positions from BloomHash, or
 * present keys would be reported absent. Queries take both sizes from the filter itself, so
 * filters made with another bits_per_key stay readable.
 */
#include <algorithm>

#include "leveldb/filter_policy.h"
#include "util/hash.h"

namespace leveldb {
namespace {

class BloomFilterPolicy : public FilterPolicy {
public:
    explicit BloomFilterPolicy(int bits_per_key) : bits_per_key_(std::max(0, bits_per_key)) {
        // k = bits * ln 2 minimises the false-positive rate.
        k_ = static_cast<size_t>(bits_per_key_ * 0.69);
        // Ten bits per key give 6.9, cut to 6 probes. The upper bound matches the largest count
        // KeyMayMatch evaluates.
        k_ = std::min<size_t>(30, std::max<size_t>(1, k_));
    }

    const char* Name() const override { return "leveldb.BuiltinBloomFilter2"; }

    void CreateFilter(const Slice* keys, int n, std::string* dst) const override {
        size_t bits = static_cast<size_t>(std::max(0, n)) * static_cast<size_t>(bits_per_key_);
        if (bits < 64) bits = 64;  // tiny sets would otherwise match almost anything
        const size_t bytes = (bits + 7) / 8;
        // Rounded to whole bytes because the reader recomputes it from the length: 100 keys at 10
        // bits take 125 bytes plus the count byte.
        bits = bytes * 8;
        const size_t init = dst->size();
        dst->resize(init + bytes, 0);
        dst->push_back(static_cast<char>(k_));
        char* array = &(*dst)[init];
        for (int i = 0; i < n; ++i) {
            uint32_t h = BloomHash(keys[i].data(), keys[i].size());
            // A rotation of the hash serves as the step between probes, so each key is hashed
            // once.
            const uint32_t delta = (h >> 17) | (h << 15);
            for (size_t j = 0; j < k_; ++j) {
                const uint32_t pos = static_cast<uint32_t>(h % bits);
                array[pos / 8] |= static_cast<char>(1 << (pos % 8));
                h += delta;
            }
        }
    }

    bool KeyMayMatch(const Slice& key, const Slice& filter) const override {
        const size_t len = filter.size();
        if (len < 2) return false;
        const char* array = filter.data();
        const size_t bits = (len - 1) * 8;
        const size_t k = static_cast<unsigned char>(array[len - 1]);
        if (k > 30) return true;  // reserved for other encodings
        uint32_t h = BloomHash(key.data(), key.size());
        const uint32_t delta = (h >> 17) | (h << 15);
        for (size_t j = 0; j < k; ++j) {
            const uint32_t pos = static_cast<uint32_t>(h % bits);
            if ((array[pos / 8] & (1 << (pos % 8))) == 0) return false;
            h += delta;
        }
        return true;
    }

private:
    int bits_per_key_;
    size_t k_;
};

}  // namespace

const FilterPolicy* NewBloomFilterPolicy(int bits_per_key) { return new BloomFilterPolicy(bits_per_key); }

}  // namespace leveldb
