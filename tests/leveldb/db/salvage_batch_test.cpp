// A log record whose write batch ends mid-record: a normal open refuses it, as
// it refuses all damage; the rescue keeps the records before the cut, as a stock
// engine's recovery does, and counts the rest as dropped.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "db/log_reader.h"
#include "db/log_writer.h"
#include "db/write_batch_internal.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "leveldb/salvage.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

using namespace leveldb;

namespace {

std::map<std::string, std::string> contents(const std::string& dir) {
    Options o;
    o.read_only = true;
    DB* raw = nullptr;
    EXPECT_TRUE(DB::Open(o, dir, &raw).ok());
    std::unique_ptr<DB> db(raw);
    std::map<std::string, std::string> m;
    if (!db) return m;
    std::unique_ptr<Iterator> it(db->NewIterator(ReadOptions()));
    for (it->SeekToFirst(); it->Valid(); it->Next()) m[it->key().ToString()] = it->value().ToString();
    return m;
}

TEST(SalvageBatch, CutBatchKeepsTheRecordsBeforeTheCut) {
    testsupport::TempDir tmp;
    const std::string dir = tmp.path().string() + "/db", out = tmp.path().string() + "/out";
    {
        Options o;
        o.create_if_missing = true;
        o.keep_log_at_close = true;
        DB* raw = nullptr;
        ASSERT_TRUE(DB::Open(o, dir, &raw).ok());
        std::unique_ptr<DB> db(raw);
        ASSERT_TRUE(db->Put(WriteOptions(), "a", "1").ok());
        ASSERT_TRUE(db->Put(WriteOptions(), "c", "old").ok());
    }
    std::vector<std::string> names;
    std::string err, log;
    ASSERT_TRUE(platform::listDirectory(dir, &names, &err));
    for (const auto& n : names)
        if (n.size() > 4 && n.compare(n.size() - 4, 4, ".log") == 0) log = dir + "/" + n;
    ASSERT_FALSE(log.empty());
    {
        // Three puts at sequences 3, 4 and 5, the last cut off inside its value.
        WriteBatch batch;
        batch.Put("b", "2");
        batch.Put("c", "new");
        batch.Put("d", "a value cut in two");
        WriteBatchInternal::SetSequence(&batch, 3);
        const Slice whole = WriteBatchInternal::Contents(&batch);
        uint64_t size = 0;
        ASSERT_TRUE(platform::fileSize(log, &size, &err));
        auto file = platform::openWritable(log, false, &err);
        ASSERT_TRUE(file);
        log::Writer writer(file.get(), size);
        ASSERT_TRUE(writer.AddRecord(Slice(whole.data(), whole.size() - 6)).ok());
        ASSERT_TRUE(file->sync() && file->close());
    }

    DB* refused = nullptr;
    const Status open = DB::Open(Options(), dir, &refused);
    delete refused;
    EXPECT_TRUE(open.IsCorruption()) << open.ToString();

    ASSERT_TRUE(platform::createDirectory(out, &err));
    SalvageResult result;
    ASSERT_TRUE(SalvageDatabase(dir, out, Options(), {}, &result).ok());
    const std::map<std::string, std::string> want = {{"a", "1"}, {"b", "2"}, {"c", "new"}};
    EXPECT_EQ(contents(out), want);
    ASSERT_EQ(result.losses.size(), 1u);
    EXPECT_TRUE(result.losses[0].records);
    EXPECT_NE(result.losses[0].what.find("2 of its 3 records kept"), std::string::npos) << result.losses[0].what;
    EXPECT_EQ(log.substr(dir.size() + 1), result.losses[0].file);
}

// A rescue reads on after damage inside a block (the next record whose own
// checksum holds), and is handed the verified start of a record whose later
// fragments are damaged; an open's reader drops the rest of the block as before.
TEST(SalvageBatch, LogReaderResyncsAndHandsOverTheVerifiedStart) {
    testsupport::TempDir tmp;
    const std::string path = tmp.path().string() + "/000003.log";
    std::string err;
    const std::string big(40000, 'x');  // a first fragment in block 0, the last in block 1
    {
        auto file = platform::openWritable(path, true, &err);
        ASSERT_TRUE(file);
        log::Writer w(file.get());
        for (const std::string& r : {std::string(100, 'a'), std::string(100, 'b'), std::string(100, 'c'), big,
                                     std::string(100, 'd')})
            ASSERT_TRUE(w.AddRecord(r).ok());
        ASSERT_TRUE(file->close());
    }
    std::string bytes;
    ASSERT_TRUE(platform::readWholeFile(path, &bytes, &err));
    bytes[7 + 100 + 7 + 50] ^= 0x10;  // inside "b"
    bytes[32768 + 7 + 100] ^= 0x10;   // inside the last fragment of the big one
    ASSERT_TRUE(platform::writeFileAtomic(path, bytes, &err));

    struct Collect : log::Reader::Reporter {
        std::vector<std::pair<uint64_t, uint64_t>> drops;
        std::string prefix;
        void Corruption(size_t, const Status&) override {}
        void Dropped(uint64_t offset, uint64_t extent, size_t, const Status&) override {
            drops.emplace_back(offset, extent);
        }
        void Prefix(uint64_t, const Slice& verified) override { prefix = verified.ToString(); }
    };
    for (bool resync : {false, true}) {
        SCOPED_TRACE(resync ? "resync" : "plain");
        auto file = platform::openRandomAccess(path, &err);
        Collect c;
        log::Reader reader(file.get(), &c);
        reader.ResyncAfterDamage(resync);
        Slice record;
        std::string scratch, got;
        while (reader.ReadRecord(&record, &scratch)) got += record.ToString().substr(0, 1);
        // Plain, the rest of each damaged block goes: the big record's start, and "d".
        EXPECT_EQ(got, resync ? "acd" : "a");
        EXPECT_EQ(c.prefix, big.substr(0, c.prefix.size()));
        if (resync) EXPECT_GT(c.prefix.size(), 30000u);
        ASSERT_FALSE(c.drops.empty());
        EXPECT_EQ(c.drops[0].first, 7u + 100u);  // where "b" begins
        if (resync) EXPECT_EQ(c.drops[0].second, 7u + 100u);
    }
}

}  // namespace
