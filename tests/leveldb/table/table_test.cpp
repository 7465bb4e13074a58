// Tables written and read back with every codec, the 1/8 rule, threaded and
// single-thread output being identical, point lookups through the bloom filter,
// damaged tables, and the real tables of the sample worlds.
#include <gtest/gtest.h>

#include <dirent.h>
#include <zlib.h>

#include <fstream>
#include <map>
#include <memory>
#include <random>

#include "table/block.h"
#include "util/coding.h"
#include "util/compression.h"
#include "util/crc32c.h"
#include "db/dbformat.h"
#include "table/format.h"
#include "leveldb/cache.h"
#include "leveldb/compressor.h"
#include "leveldb/filter_policy.h"
#include "mem_files.h"
#include "table/table.h"
#include "table/table_builder.h"
#include "leveldb/stored_sizes.h"
#include "support/temp_dir.h"

using namespace leveldb;
using fmttest::StringSink;
using fmttest::StringSource;

namespace {

// Chunk-like records: compressible payloads of mixed size, a few deletions.
std::vector<std::pair<std::string, std::string>> makeEntries(int n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::map<std::string, std::string> sorted;
    // The loop runs on the size of the map, not on a counter: a key drawn twice replaces its value
    // without adding an entry, so exactly n distinct user keys come out.
    while (static_cast<int>(sorted.size()) < n) {
        std::string user(12, '\0');
        // With only seven byte values, sorted neighbours often share their first bytes, which
        // gives the blocks' key prefix sharing something to do.
        for (auto& c : user) c = static_cast<char>(rng() % 7);
        // Lengths run from 0 to 2999, so a value may be empty without being a deletion.
        std::string value(rng() % 3000, '\0');
        // Runs of 16 equal bytes compress well; a random byte at every 97th position keeps the
        // values from being all alike.
        for (size_t i = 0; i < value.size(); ++i) value[i] = static_cast<char>(i % 97 == 0 ? rng() : i / 16);
        sorted[user] = value;
    }
    std::vector<std::pair<std::string, std::string>> out;
    SequenceNumber seq = 1000;
    // The map hands the user keys out in ascending byte order, and no user key occurs twice, so
    // the order the builder insists on is settled by the user key alone.
    for (auto& kv : sorted) {
        const bool del = (rng() % 10) == 0;
        std::string ik;
        AppendInternalKey(&ik, ParsedInternalKey(kv.first, seq--, del ? kTypeDeletion : kTypeValue));
        out.emplace_back(ik, del ? std::string() : kv.second);
    }
    return out;
}

// Builds a whole table in memory and returns its bytes. The size and entry count the builder
// reports are checked here, so each test that writes through this helper checks them too. A failed
// expectation doesn't stop the test; the bytes are still returned.
std::string writeTable(const Options& options, const std::vector<std::pair<std::string, std::string>>& entries,
                       int threads = 0) {
    StringSink sink;
    TableBuilder b(options, &sink, threads);
    for (const auto& e : entries) b.Add(e.first, e.second);
    EXPECT_TRUE(b.Finish().ok());
    EXPECT_EQ(b.FileSize(), sink.contents.size());
    EXPECT_EQ(b.NumEntries(), entries.size());
    return sink.contents;
}

// The length given to the table is that of the string, so a cut-off string is opened as a file
// that ends at the cut. The table takes ownership of the source.
Status openTable(const Options& options, const std::string& bytes, std::unique_ptr<Table>* table) {
    return Table::Open(options, std::unique_ptr<platform::RandomAccessFile>(new StringSource(bytes)), bytes.size(),
                       table);
}

// Every block handle in the index, with the compression id from its trailer.
std::vector<std::pair<BlockHandle, int>> dataBlocks(const std::string& file) {
    Footer footer;
    // The footer has a fixed length and sits at the very end, so it is the one part that can be
    // found without a handle; it leads to the index.
    Slice in(file.data() + file.size() - Footer::kEncodedLength, Footer::kEncodedLength);
    EXPECT_TRUE(footer.DecodeFrom(&in).ok());
    StringSource src(file);
    ReadOptions ro;
    BlockContents index;
    EXPECT_TRUE(ReadBlock(&src, nullptr, ro, footer.index_handle(), &index).ok());
    Block block(std::move(index.owned));
    // Index keys are internal keys, so the block must be walked with the internal comparator and
    // not with a plain byte comparison.
    std::unique_ptr<Iterator> it(block.NewIterator(&CompareInternalKey));
    std::vector<std::pair<BlockHandle, int>> out;
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        Slice v = it->value();
        BlockHandle h;
        EXPECT_TRUE(h.DecodeFrom(&v).ok());
        // A handle's size leaves out the trailer, so the byte right after the stored block is the
        // compression id. The cast to unsigned keeps ids above 127 from turning negative.
        out.emplace_back(h, static_cast<unsigned char>(file[h.offset() + h.size()]));
    }
    return out;
}

}  // namespace

// Writes the same entries once per codec, then reads them back by scan, seek and point lookup. The
// reading side is given no compressor, so nothing but the file itself can tell it how a block was
// packed.
TEST(Table, RoundTripWithEveryCodec) {
    const auto entries = makeEntries(3000, 7);
    ZlibCompressorRaw raw(6);
    ZlibCompressor zlib(6);
    SnappyCompressor snappy;
    struct Case {
        Compressor* compressor;
        int expect_id;
    };
    // A null compressor stands for storing blocks as they are, under id 0.
    std::vector<Case> cases = {{nullptr, 0}, {&raw, 4}, {&zlib, 2}};
    if (compression::SnappyAvailable()) cases.push_back({&snappy, 1});
    std::unique_ptr<const FilterPolicy> bloom(NewBloomFilterPolicy(10));
    std::unique_ptr<Cache> cache(NewLRUCache(1 << 20));
    for (const Case& c : cases) {
        Options options;
        options.compressors[0] = c.compressor;
        options.filter_policy = bloom.get();
        options.block_cache = cache.get();
        options.block_size = 16 * 1024;
        const std::string file = writeTable(options, entries);
        const auto blocks = dataBlocks(file);
        ASSERT_GT(blocks.size(), 10u);
        // A block that shrinks too little is stored raw with id 0, so this also proves that every
        // block of the test data compresses well enough for the codec to be used.
        for (const auto& b : blocks) EXPECT_EQ(b.second, c.expect_id);

        // Read with default options: the block ids alone select the decoder.
        Options reader_options;
        reader_options.filter_policy = bloom.get();
        reader_options.block_cache = cache.get();
        std::unique_ptr<Table> table;
        ASSERT_TRUE(openTable(reader_options, file, &table).ok());
        ReadOptions ro;
        ro.verify_checksums = true;
        // Declared ahead of the iterator that reads through it, so it is destroyed after the
        // iterator.
        DecompressAllocator alloc;
        ro.decompress_allocator = &alloc;
        std::unique_ptr<Iterator> it(table->NewIterator(ro));
        size_t i = 0;
        for (it->SeekToFirst(); it->Valid(); it->Next(), ++i) {
            ASSERT_LT(i, entries.size());
            ASSERT_EQ(it->key().ToString(), entries[i].first);
            ASSERT_EQ(it->value().ToString(), entries[i].second);
        }
        // An iterator also stops being valid when a read fails, so the end of the loop alone does
        // not prove a full scan; the status and the count do.
        EXPECT_TRUE(it->status().ok()) << it->status().ToString();
        EXPECT_EQ(i, entries.size());
        // The table keeps one bit per id it met. Raw deflate, id 4, must give exactly 16, and a
        // table without compression exactly 1; a second bit would mean a block was decoded under
        // another id.
        EXPECT_EQ(table->CompressionIdsSeen(), 1u << c.expect_id);

        // Seek and point lookups for present keys, and absent keys via the filter.
        for (size_t k = 0; k < entries.size(); k += 97) {
            it->Seek(entries[k].first);
            ASSERT_TRUE(it->Valid());
            EXPECT_EQ(it->key().ToString(), entries[k].first);
            // The callback need not run at all when nothing matches, so the result starts as false
            // and is checked after the call.
            bool found = false;
            ASSERT_TRUE(table
                            ->InternalGet(ro, entries[k].first,
                                          [&](const Slice& key, const Slice& value) {
                                              found = key == Slice(entries[k].first) &&
                                                      value == Slice(entries[k].second);
                                          })
                            .ok());
            EXPECT_TRUE(found) << k;
            // Stored user keys are 12 bytes long, so one with two more bytes cannot be present.
            // The highest sequence number puts the lookup ahead of any version of that user key.
            LookupKey absent(ExtractUserKey(entries[k].first).ToString() + "zz", kMaxSequenceNumber);
            ASSERT_TRUE(table
                            ->InternalGet(ro, absent.internal_key(),
                                          [&](const Slice& key, const Slice&) {
                                              // The bloom filter can give a false positive, and
                                              // the lookup may then land on a neighbouring entry.
                                              // So a call is allowed here, but not one that
                                              // carries the key asked for.
                                              EXPECT_NE(ExtractUserKey(key), absent.user_key());
                                          })
                            .ok());
        }
    }
}

TEST(Table, ThreadedOutputIsByteIdentical) {
    const auto entries = makeEntries(4000, 11);
    ZlibCompressorRaw raw(6);
    std::unique_ptr<const FilterPolicy> bloom(NewBloomFilterPolicy(10));
    Options options;
    options.compressors[0] = &raw;
    options.filter_policy = bloom.get();
    options.block_size = 8 * 1024;
    const std::string single = writeTable(options, entries, 0);
    // The comparison sits inside EXPECT_TRUE so that a mismatch prints the thread count instead of
    // two whole binary tables.
    for (int threads : {1, 2, 3}) EXPECT_TRUE(writeTable(options, entries, threads) == single) << threads;
    // Abandoning mid-way with workers busy must not hang or leak.
    StringSink sink;
    // The builder is declared after the sink and is therefore destroyed first, while the sink it
    // writes to still exists.
    TableBuilder b(options, &sink, 2);
    for (size_t i = 0; i < entries.size() / 2; ++i) b.Add(entries[i].first, entries[i].second);
    b.Abandon();
}

TEST(Table, OutOfOrderKeysAreRefused) {
    Options options;
    // Encode returns a view into a temporary key, so the bytes are copied out within the same
    // expression.
    auto ik = [](const char* u, SequenceNumber s) { return InternalKey(u, s, kTypeValue).Encode().ToString(); };
    // Internal keys sort by ascending user key, then by descending sequence. The pair a at 2, a at
    // 1 would be in order; the second case below is that pair turned round.
    const struct {
        std::string first, second;
    } cases[] = {
        {ik("b", 1), ik("a", 1)},  // user keys descending
        {ik("a", 1), ik("a", 2)},  // same user key, newer after older
        {ik("a", 1), ik("a", 1)},  // duplicate
        {ik("a", 1), "short"},     // not an internal key
    };
    for (const auto& c : cases) {
        StringSink sink;
        TableBuilder b(options, &sink);
        b.Add(c.first, "v");
        b.Add(c.second, "v");
        // Add returns no result. The refusal stays in the builder's status, and Finish must fail
        // as well, so a caller that checks only at the end still learns of it.
        EXPECT_TRUE(b.status().IsInvalidArgument());
        EXPECT_FALSE(b.Finish().ok());
    }
}

TEST(Table, OneEighthRule) {
    // A compressor that shrinks every block to exactly a chosen size.
    struct FixedSize : Compressor {
        size_t out;
        explicit FixedSize(size_t n) : Compressor(4), out(n) {}
        // The input is ignored and the same number of bytes is appended each time, which lets the
        // test place the compressed size exactly on either side of the limit.
        void compressImpl(const char*, size_t, std::string& o) const override { o.append(out, 'x'); }
        // Nothing here needs decoding: the data block is judged by its handle and id alone. The
        // index, with its single entry, is far smaller than this compressor's output, so it cannot
        // be stored compressed and stays readable.
        bool decompress(const char*, size_t, std::string&) const override { return false; }
    };
    Options options;
    options.block_size = 1 << 20;  // one data block
    std::vector<std::pair<std::string, std::string>> entries;
    std::string ik;
    AppendInternalKey(&ik, ParsedInternalKey("k", 1, kTypeValue));
    entries.emplace_back(ik, std::string(1000, 'v'));
    // The raw size is measured from a table written before any compressor is set, so the test need
    // not repeat the block layout's arithmetic.
    const size_t raw_size = [&] {
        Options none = options;
        return static_cast<size_t>(dataBlocks(writeTable(none, entries))[0].first.size());
    }();
    // The division rounds down. For a raw block of 1021 bytes an eighth is 127 and the threshold
    // 894: an output of 893 bytes is kept, while 894 and 895 are dropped and the raw block is
    // stored.
    const size_t threshold = raw_size - raw_size / 8;
    for (size_t out : {threshold - 1, threshold, threshold + 1}) {
        FixedSize comp(out);
        // The compressor lives for one turn of the loop only, so the options must be pointed at
        // the new one before each table is written.
        options.compressors[0] = &comp;
        const auto blocks = dataBlocks(writeTable(options, entries));
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].second, out < threshold ? 4 : 0) << out;
        // The size must change together with the id: a rejected output must leave the full raw
        // block in the file, not the compressor's bytes.
        EXPECT_EQ(blocks[0].first.size(), out < threshold ? out : raw_size);
    }
}

TEST(Table, BlockSizeAndRestartsFollowOptions) {
    const auto entries = makeEntries(2000, 3);
    Options options;  // defaults: 160 KiB blocks, restart interval 16
    const std::string file = writeTable(options, entries);
    const auto blocks = dataBlocks(file);
    ASSERT_GT(blocks.size(), 2u);
    // A block is closed only once it has reached the block size, so each is at least that large,
    // except the last, which holds whatever remained. Stored sizes can be compared directly
    // because no compressor was set.
    for (size_t i = 0; i + 1 < blocks.size(); ++i) EXPECT_GE(blocks[i].first.size(), 160u * 1024);
    // The file must end with LevelDB's table magic number, low byte first.
    EXPECT_EQ(file.substr(file.size() - 8), std::string("\x57\xfb\x80\x8b\x24\x75\x47\xdb", 8));
}

TEST(Table, UnknownCompressionIdIsCorruption) {
    Options options;
    options.block_size = 1024;
    const auto entries = makeEntries(200, 5);
    std::string file = writeTable(options, entries);
    const auto blocks = dataBlocks(file);
    // The second block is damaged, so the scan first gets through a good block and then fails
    // midway.
    const BlockHandle h = blocks[1].first;
    file[h.offset() + h.size()] = 3;  // id 3 was never assigned
    // The checksum covers the stored bytes and the id after them. It is made to match the new id,
    // so that the id itself is what gets refused and not a checksum mismatch.
    uint32_t crc = crc32c::Value(file.data() + h.offset(), h.size() + 1);
    EncodeFixed32(&file[h.offset() + h.size() + 1], crc32c::Mask(crc));
    std::unique_ptr<Table> table;
    // Opening still succeeds, since the change lies in a data block and is met only when the scan
    // gets there.
    ASSERT_TRUE(openTable(options, file, &table).ok());
    std::unique_ptr<Iterator> it(table->NewIterator(ReadOptions()));
    size_t n = 0;
    for (it->SeekToFirst(); it->Valid(); it->Next()) ++n;
    EXPECT_TRUE(it->status().IsCorruption());
    EXPECT_NE(it->status().ToString().find("compression id 3"), std::string::npos) << it->status().ToString();
    EXPECT_LT(n, entries.size());
}

TEST(Table, ByteFlipsAndTruncationNeverCrash) {
    ZlibCompressorRaw raw;
    std::unique_ptr<const FilterPolicy> bloom(NewBloomFilterPolicy(10));
    Options options;
    options.compressors[0] = &raw;
    options.filter_policy = bloom.get();
    options.block_size = 2048;
    const auto entries = makeEntries(150, 9);
    const std::string good = writeTable(options, entries);
    // Opens the bytes, scans, seeks and looks up one key. True means a complete scan without
    // error; a refused open is simply false. The lookup's result is ignored, because on damaged
    // input it only has to return.
    auto exercise = [&](const std::string& bytes, bool verify) {
        std::unique_ptr<Table> table;
        if (!openTable(options, bytes, &table).ok()) return false;
        ReadOptions ro;
        ro.verify_checksums = verify;
        std::unique_ptr<Iterator> it(table->NewIterator(ro));
        size_t n = 0;
        // Damage could make the scan yield far more entries than were written, so the count is
        // capped to keep a round finite.
        for (it->SeekToFirst(); it->Valid() && n < 100000; it->Next()) ++n;
        it->Seek(entries[entries.size() / 2].first);
        table->InternalGet(ro, entries[3].first, [](const Slice&, const Slice&) {});
        return it->status().ok() && n == entries.size();
    };
    ASSERT_TRUE(exercise(good, true));
    // The fixed seed makes all 600 rounds repeat exactly, so a failing position can be reproduced.
    std::mt19937 rng(1);
    for (int round = 0; round < 600; ++round) {
        std::string bad = good;
        const size_t pos = rng() % bad.size();
        // The mask is between 1 and 255, never 0, so the byte is certain to change.
        bad[pos] = static_cast<char>(bad[pos] ^ (1 + rng() % 255));
        // With checksums on, a flip inside a data block can never pass unnoticed.
        const bool ok = exercise(bad, true);
        // Without checksums wrong data may come back, so the result is not judged; the call only
        // has to end normally.
        exercise(bad, false);
        // A flip can land in bytes the scan does not depend on. The count alone would not show a
        // changed key or value, so a scan that passed is compared with the original entries in
        // full.
        if (ok) {
            std::unique_ptr<Table> table;
            ASSERT_TRUE(openTable(options, bad, &table).ok());
            std::unique_ptr<Iterator> it(table->NewIterator(ReadOptions()));
            size_t i = 0;
            for (it->SeekToFirst(); it->Valid(); it->Next(), ++i) {
                ASSERT_EQ(it->key().ToString(), entries[i].first) << pos;
                ASSERT_EQ(it->value().ToString(), entries[i].second) << pos;
            }
        }
    }
    // Cuts at every seventh length, starting with the empty file; each must be turned down or read
    // without a crash.
    for (size_t cut = 0; cut < good.size(); cut += 7) exercise(good.substr(0, cut), true);
}

namespace {

std::vector<std::string> listFiles(const std::string& dir, const std::string& suffix) {
    std::vector<std::string> out;
    // A directory that cannot be opened gives an empty list and no error, which is how the tests
    // below come to skip when the sample worlds are absent.
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            // The name must be longer than the suffix, which also keeps the subtraction from
            // wrapping round. Names come in directory order, unsorted.
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
                out.push_back(dir + "/" + name);
            }
        }
        closedir(d);
    }
    return out;
}

}  // namespace

TEST(Table, RealWorldTablesReadCleanly) {
    // Game tables: raw deflate (id 4), 2016-era zlib (id 2), stored metaindex (id 0).
    ZlibCompressorRaw raw;
    ZlibCompressor zlib;
    std::unique_ptr<const FilterPolicy> bloom(NewBloomFilterPolicy(10));
    Options options;
    options.compressors[0] = &raw;
    options.compressors[1] = &zlib;
    options.filter_policy = bloom.get();
    uint32_t ids = 0;
    size_t tables = 0;
    for (const std::string& world : listFiles(TESSELLON_WORLDS_DIR, "")) {
        for (const std::string& path : listFiles(world + "/db", ".ldb")) {
            ++tables;
            std::string error;
            auto file = platform::openRandomAccess(path, &error);
            ASSERT_TRUE(file) << error;
            // Read before the file is moved: arguments are evaluated in no fixed order, so asking
            // for the size inside the Open call could reach a pointer already emptied.
            const uint64_t size = file->size();
            std::unique_ptr<Table> table;
            ASSERT_TRUE(Table::Open(options, std::move(file), size, &table).ok()) << path;
            ReadOptions ro;
            ro.verify_checksums = true;
            std::unique_ptr<Iterator> it(table->NewIterator(ro));
            std::string prev;
            size_t n = 0;
            for (it->SeekToFirst(); it->Valid(); it->Next(), ++n) {
                ParsedInternalKey p;
                ASSERT_TRUE(ParseInternalKey(it->key(), &p)) << path;
                if (n > 0) {
                    // Strictly less, so a duplicate internal key fails as well as a wrong order.
                    ASSERT_LT(CompareInternalKey(prev, it->key()), 0) << path;
                }
                // Copied, because the iterator's key is a view that need not survive Next. From
                // here on it holds the current key, which the lookup below uses.
                prev = it->key().ToString();
                if (n % 50 == 0) {
                    // Every stored key passes the stored bloom filter.
                    bool found = false;
                    const std::string value = it->value().ToString();
                    ASSERT_TRUE(table
                                    ->InternalGet(ro, prev,
                                                  [&](const Slice& k, const Slice& v) {
                                                      found = k == Slice(prev) && v == Slice(value);
                                                  })
                                    .ok());
                    EXPECT_TRUE(found) << path << " entry " << n;
                }
            }
            EXPECT_TRUE(it->status().ok()) << path << ": " << it->status().ToString();
            EXPECT_GT(n, 0u) << path;
            // Bits are gathered over all tables, since no single table has to contain both codecs.
            ids |= table->CompressionIdsSeen();
        }
    }
    if (tables == 0) GTEST_SKIP() << "sample worlds not found at " << TESSELLON_WORLDS_DIR;
    EXPECT_TRUE(ids & (1u << 4));
    EXPECT_TRUE(ids & (1u << 2));
}

namespace {

// zlib itself at level 6, as the game compresses; libdeflate's output differs.
struct ZlibLevel6Raw : Compressor {
    ZlibLevel6Raw() : Compressor(static_cast<char>(kZlibRawCompression)) {}
    void compressImpl(const char* in, size_t n, std::string& out) const override {
        z_stream s{};
        // Negative window bits make zlib write bare deflate data without header or checksum, with
        // the full 32 KiB window.
        deflateInit2(&s, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        const size_t base = out.size();
        // The output is appended after whatever the string already holds. deflateBound gives the
        // largest size the result can take, so one call with Z_FINISH completes the stream.
        out.resize(base + deflateBound(&s, static_cast<uLong>(n)));
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
        s.avail_in = static_cast<uInt>(n);
        s.next_out = reinterpret_cast<Bytef*>(&out[base]);
        s.avail_out = static_cast<uInt>(out.size() - base);
        deflate(&s, Z_FINISH);
        // Cuts off the unused part of the worst-case space. Without this the block would carry
        // trailing zero bytes.
        out.resize(base + s.total_out);
        deflateEnd(&s);
    }
    bool decompress(const char* in, size_t n, std::string& out) const override {
        return compression::Inflate(in, n, false, kMaxDecompressedBlockSize, &out);
    }
};

}  // namespace

TEST(Table, RealWorldTablesRewriteByteForByte) {
    // Rewriting a game table's entries must give back the game's file exactly:
    // block cuts, restarts, separators, filter windows, the 1/8 rule, footer.
    // Only meaningful where this zlib reproduces the game's deflate bytes, which
    // is checked on the first data block; other zlib builds skip the table.
    ZlibLevel6Raw l6;
    std::unique_ptr<const FilterPolicy> bloom(NewBloomFilterPolicy(10));
    // Block size and restart interval stay at their defaults, so the comparison also requires
    // those defaults to match the ones the tables were written with.
    Options options;
    options.compressors[0] = &l6;
    options.filter_policy = bloom.get();
    size_t compared = 0;
    for (const std::string& world : listFiles(TESSELLON_WORLDS_DIR, "")) {
        for (const std::string& path : listFiles(world + "/db", ".ldb")) {
            std::string original, error;
            ASSERT_TRUE(platform::readWholeFile(path, &original, &error)) << error;
            if (original.size() > 512 * 1024) continue;  // zlib level 6 is slow; the small ones suffice
            const auto blocks = dataBlocks(original);
            if (blocks.empty() || blocks[0].second != kZlibRawCompression) continue;  // 2016-era zlib tables
            std::string first_raw, again;
            const BlockHandle h = blocks[0].first;
            ASSERT_TRUE(compression::Inflate(original.data() + h.offset(), h.size(), false, 1 << 28, &first_raw));
            // The trial run: the first block is inflated and packed again, and only if that
            // returns the stored bytes can a whole-file comparison say anything about the builder.
            l6.compress(first_raw.data(), first_raw.size(), again);
            if (again != original.substr(h.offset(), h.size())) continue;  // a different zlib build

            std::unique_ptr<Table> table;
            ASSERT_TRUE(openTable(options, original, &table).ok());
            std::unique_ptr<Iterator> it(table->NewIterator(ReadOptions()));
            for (int threads : {0, 1}) {
                StringSink sink;
                TableBuilder b(options, &sink, threads);
                // Seeking to the start lets both thread counts use one iterator. If it stopped
                // early on an error, the file would come out shorter and the comparison would
                // fail.
                for (it->SeekToFirst(); it->Valid(); it->Next()) b.Add(it->key(), it->value());
                ASSERT_TRUE(b.Finish().ok());
                EXPECT_TRUE(sink.contents == original) << path << " with " << threads << " worker threads";
            }
            ++compared;
        }
    }
    // With nothing compared the test reports a skip, so it does not look like a pass.
    if (compared == 0) GTEST_SKIP() << "no sample table could be compared here";
}

// Each entry's share of its block's stored bytes: every entry once, in order,
// the shares of the file adding up to its data blocks as stored; a damaged block
// is an error, not a share of garbage.
TEST(Table, StoredSharesAddUpToTheDataBlocks) {
    ZlibCompressorRaw raw;
    Options options;
    options.compressors[0] = &raw;
    options.block_size = 4096;
    const auto entries = makeEntries(400, 7);
    const std::string file = writeTable(options, entries);
    uint64_t stored = 0;
    // Handles leave out the trailer, but the shares are expected to cover it, so it is added for
    // each block.
    for (const auto& b : dataBlocks(file)) stored += b.first.size() + kBlockTrailerSize;
    ASSERT_GT(dataBlocks(file).size(), 10u);

    testsupport::TempDir dir("stored-shares");
    auto write = [&](const std::string& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before its path is returned. Each call overwrites the same file.
        std::ofstream(dir.sub("t.ldb"), std::ios::binary | std::ios::trunc) << bytes;
        return dir.sub("t.ldb");
    };
    const std::string path = write(file);
    size_t i = 0;
    double sum = 0;
    const Status s = ForEachStoredShare(Options(), path, [&](const Slice& user, size_t valueSize, double share) {
        EXPECT_LT(i, entries.size());
        // EXPECT_LT records a failure but carries on, so this return is what prevents an index
        // past the end if too many entries are reported.
        if (i >= entries.size()) return false;
        EXPECT_EQ(user.ToString(), ExtractUserKey(entries[i].first).ToString());
        EXPECT_EQ(valueSize, entries[i].second.size());
        // Deletions are visited too; their value size is 0, but their key takes up room, so the
        // share is still above zero.
        EXPECT_GT(share, 0.0);
        sum += share;
        ++i;
        return true;
    });
    ASSERT_TRUE(s.ok()) << s.ToString();
    EXPECT_EQ(i, entries.size());
    // The shares are fractions of bytes added up as doubles, so the sum may be off by rounding,
    // though by less than half a byte.
    EXPECT_NEAR(sum, double(stored), 0.5);
    // The index and the footer belong to no entry, so the sum must stay below the file size.
    EXPECT_LT(sum, double(file.size()));

    // Stopping early is not an error.
    size_t seen = 0;
    // The callback returns true for entries one to four and false at the fifth, so exactly five
    // calls are made.
    EXPECT_TRUE(ForEachStoredShare(Options(), path, [&](const Slice&, size_t, double) { return ++seen < 5; }).ok());
    EXPECT_EQ(seen, 5u);

    std::string damaged = file;
    // The flip falls inside the fourth data block, so the blocks before it are intact and the
    // error has to come from the middle of the walk.
    damaged[dataBlocks(file)[3].first.offset() + 10] ^= 0x40;
    EXPECT_FALSE(ForEachStoredShare(Options(), write(damaged), [](const Slice&, size_t, double) { return true; }).ok());
}

// Over several tables, only what a compaction would keep is visited: the newest
// version of each key when it is a value, once even where two tables hold it
// with the same sequence; older versions and deleted keys free nothing.
TEST(Table, NewestStoredSharesSkipOldVersionsAndDeletedKeys) {
    auto ikey = [](const std::string& user, SequenceNumber seq, ValueType t) {
        std::string k;
        AppendInternalKey(&k, ParsedInternalKey(user, seq, t));
        return k;
    };
    using E = std::vector<std::pair<std::string, std::string>>;
    // Each table is sorted by user key, as the builder requires; the two overlap in a, c and d.
    const E older = {{ikey("a", 1, kTypeValue), "old a"},   {ikey("b", 2, kTypeValue), "b stays"},
                     {ikey("c", 3, kTypeValue), "c, deleted later"}, {ikey("d", 4, kTypeValue), "d twice"}};
    const E newer = {{ikey("a", 10, kTypeValue), "new a, longer"}, {ikey("c", 11, kTypeDeletion), ""},
                     {ikey("d", 4, kTypeValue), "d twice"},         {ikey("e", 12, kTypeDeletion), ""}};
    testsupport::TempDir dir("newest-shares");
    std::vector<std::string> paths;
    for (const E* entries : {&older, &newer}) {
        paths.push_back(dir.sub(std::to_string(paths.size()) + ".ldb"));
        std::ofstream(paths.back(), std::ios::binary | std::ios::trunc) << writeTable(Options(), *entries);
    }
    std::vector<std::pair<std::string, size_t>> seen;
    const Status s = ForEachNewestStoredShare(Options(), paths, [&](const Slice& user, size_t valueSize, double share) {
        EXPECT_GT(share, 0.0);
        seen.emplace_back(user.ToString(), valueSize);
        return true;
    });
    ASSERT_TRUE(s.ok()) << s.ToString();
    // For a the version at 10 wins, with 13 bytes. The deletion of c at 11 hides its value at 3, e
    // has only a deletion, b is in one table, and d, at sequence 4 in both, counts once.
    const std::vector<std::pair<std::string, size_t>> expected = {
        {"a", std::string("new a, longer").size()}, {"b", 7}, {"d", 7}};
    EXPECT_EQ(seen, expected);
}
