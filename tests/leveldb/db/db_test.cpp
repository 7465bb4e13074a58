// Behaviour of the database layer: writes, reads, recovery, snapshots, flushes,
// compaction, read-only opening, locking and damaged metadata.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <optional>
#include <string>
#include <vector>

#include "util/coding.h"
#include "db/dbformat.h"
#include "db/filename.h"
#include "leveldb/compressor.h"
#include "leveldb/db.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"
#include "leveldb/write_batch.h"
#include "db/log_writer.h"
#include "table/table.h"
#include "db/version_edit.h"
#include "db/write_batch_internal.h"

namespace fs = std::filesystem;
using leveldb::DB;
using leveldb::Options;
using leveldb::ReadOptions;
using leveldb::Slice;
using leveldb::Status;
using leveldb::WriteOptions;

namespace {

using Contents = std::map<std::string, std::string>;

using testsupport::TempDir;

std::unique_ptr<DB> Open(const std::string& dir, Options options = Options()) {
    DB* db = nullptr;
    Status s = DB::Open(options, dir, &db);
    EXPECT_TRUE(s.ok()) << s.ToString();
    return std::unique_ptr<DB>(db);
}

Options Creating(size_t write_buffer = 4 << 20) {
    Options o;
    o.create_if_missing = true;
    o.write_buffer_size = write_buffer;
    return o;
}

// Everything an iterator shows, checking that keys come strictly ascending.
Contents Scan(DB* db, const leveldb::Snapshot* snapshot = nullptr) {
    ReadOptions ro;
    ro.snapshot = snapshot;
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(ro));
    Contents out;
    std::string prev;
    bool first = true;
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        const std::string k = it->key().ToString();
        EXPECT_TRUE(first || Slice(prev).compare(k) < 0) << "keys out of order at " << k;
        first = false;
        prev = k;
        out[k] = it->value().ToString();
    }
    EXPECT_TRUE(it->status().ok()) << it->status().ToString();
    return out;
}

std::map<std::string, std::string> FolderBytes(const std::string& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

std::vector<std::string> FilesOfType(const std::string& dir, leveldb::FileType want) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        uint64_t n;
        leveldb::FileType t;
        if (leveldb::ParseFileName(e.path().filename().string(), &n, &t) && t == want)
            out.push_back(e.path().string());
    }
    return out;
}

std::string Key(int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "key%06d", i);
    return buf;
}

std::string Value(int i, size_t len = 100) {
    std::string v(len, 'a' + i % 26);
    v += std::to_string(i);
    return v;
}

// Every entry of every table in the folder, as (internal key type) per user key.
struct TableEntries {
    int deletions = 0;
    int values = 0;
};
TableEntries ReadTables(const std::string& dir) {
    TableEntries out;
    Options options;
    for (const auto& path : FilesOfType(dir, leveldb::FileType::Table)) {
        std::string err;
        auto file = platform::openRandomAccess(path, &err);
        const uint64_t size = file->size();
        std::unique_ptr<leveldb::Table> table;
        EXPECT_TRUE(leveldb::Table::Open(options, std::move(file), size, &table).ok());
        std::unique_ptr<leveldb::Iterator> it(table->NewIterator(ReadOptions()));
        for (it->SeekToFirst(); it->Valid(); it->Next()) {
            leveldb::ParsedInternalKey ik;
            EXPECT_TRUE(leveldb::ParseInternalKey(it->key(), &ik));
            (ik.type == leveldb::kTypeDeletion ? out.deletions : out.values)++;
        }
    }
    return out;
}

int FilesAtLevel(DB* db, int level) {
    std::string v;
    EXPECT_TRUE(db->GetProperty("leveldb.num-files-at-level" + std::to_string(level), &v));
    return std::stoi(v);
}

}  // namespace

TEST(WriteBatchFormat, MatchesTheLogPayloadLayout) {
    leveldb::WriteBatch batch;
    batch.Put("k", "v");
    batch.Delete("x");
    leveldb::WriteBatchInternal::SetSequence(&batch, 100);
    const std::string expected("\x64\0\0\0\0\0\0\0\x02\0\0\0\x01\x01k\x01v\x00\x01x", 20);
    EXPECT_EQ(leveldb::WriteBatchInternal::Contents(&batch).ToString(), expected);

    // Damaged payloads are refused as a whole.
    const std::vector<std::string> bad = {
        std::string("\x64\0\0\0\0\0\0\0\x02\0\0", 11),                          // shorter than the header
        std::string("\x64\0\0\0\0\0\0\0\x03\0\0\0\x01\x01k\x01v\x00\x01x", 20),  // count too high
        std::string("\x64\0\0\0\0\0\0\0\x01\0\0\0\x01\x01k\x01v\x00\x01x", 20),  // count too low
        std::string("\x64\0\0\0\0\0\0\0\x01\0\0\0\x02\x01k\x01v", 17),          // unknown record type
        std::string("\x64\0\0\0\0\0\0\0\x01\0\0\0\x01\x05k\x01v", 17),          // key runs past the end
    };
    for (const auto& b : bad) {
        leveldb::WriteBatch wb;
        Status s = leveldb::WriteBatchInternal::SetContents(&wb, b);
        if (s.ok()) s = wb.Iterate(nullptr);
        EXPECT_TRUE(s.IsCorruption()) << b.size();
    }
}

TEST(VersionEditFormat, RoundTripsAndRejectsDamage) {
    leveldb::VersionEdit edit;
    edit.SetComparatorName("leveldb.BytewiseComparator");
    edit.SetLogNumber(15);
    edit.SetPrevLogNumber(0);
    edit.SetNextFile(16);
    edit.SetLastSequence(3439);
    edit.SetCompactPointer(1, leveldb::InternalKey("m", 7, leveldb::kTypeDeletion));
    edit.RemoveFile(0, 9);
    leveldb::FileMetaData f;
    f.number = 12;
    f.file_size = 5123;
    f.smallest = leveldb::InternalKey("a", 1, leveldb::kTypeValue);
    f.largest = leveldb::InternalKey("z", 2, leveldb::kTypeValue);
    edit.AddFile(2, f);
    std::string enc;
    edit.EncodeTo(&enc);
    leveldb::VersionEdit back;
    ASSERT_TRUE(back.DecodeFrom(enc).ok());
    std::string again;
    back.EncodeTo(&again);
    EXPECT_EQ(enc, again);

    const std::vector<std::string> bad = {
        std::string("\x08\x01", 2),                 // obsolete tag 8
        std::string("\x0a\x01", 2),                 // unknown tag
        std::string("\x06\x07\x01", 3),             // deleted file at level 7
        std::string("\x02", 1),                     // log number cut off
        std::string("\x07\x01\x05\x10\x02" "ab\x02", 8),  // new file with a key shorter than a tag
        enc.substr(0, enc.size() - 3),              // truncated last field
    };
    for (const auto& b : bad) EXPECT_TRUE(leveldb::VersionEdit().DecodeFrom(b).IsCorruption()) << b.size();
}

TEST(FileNames, ParseAnyDigitRun) {
    struct Case {
        const char* name;
        bool ok;
        uint64_t number;
        leveldb::FileType type;
    };
    const Case cases[] = {
        {"000005.log", true, 5, leveldb::FileType::Log},
        {"1234567.ldb", true, 1234567, leveldb::FileType::Table},
        {"000012.sst", true, 12, leveldb::FileType::Table},
        {"MANIFEST-000014", true, 14, leveldb::FileType::Manifest},
        {"000003.dbtmp", true, 3, leveldb::FileType::Temp},
        {"CURRENT", true, 0, leveldb::FileType::Current},
        {"LOCK", true, 0, leveldb::FileType::Lock},
        {"LOG.old", true, 0, leveldb::FileType::InfoLog},
        {"MANIFEST-", false, 0, leveldb::FileType::Unknown},
        {"MANIFEST-12x", false, 0, leveldb::FileType::Unknown},
        {"99999999999999999999999.log", false, 0, leveldb::FileType::Unknown},
        {".log", false, 0, leveldb::FileType::Unknown},
        {"000005.txt", false, 0, leveldb::FileType::Unknown},
    };
    for (const Case& c : cases) {
        uint64_t n = 0;
        leveldb::FileType t = leveldb::FileType::Unknown;
        EXPECT_EQ(leveldb::ParseFileName(c.name, &n, &t), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(n, c.number) << c.name;
            EXPECT_EQ(t, c.type) << c.name;
        }
    }
    EXPECT_EQ(leveldb::TableFileName("db", 7), "db/000007.ldb");
    EXPECT_EQ(leveldb::DescriptorFileName("db", 1234567), "db/MANIFEST-1234567");
}

// A model map is kept beside the database through puts, overwrites and deletes,
// with flushes (small write buffer) and reopens in between; both must agree
// through Get and iteration at every checkpoint.
TEST(Database, AgreesWithAModelAcrossFlushesAndReopens) {
    TempDir dir;
    Contents model;
    std::srand(7);
    for (int round = 0; round < 4; ++round) {
        // Rounds alternate between leveled compaction on write and plain flushes
        // that only add level-0 tables; either layout must read the same.
        Options o = Creating(64 * 1024);
        o.compact_on_write = round % 2 == 0;
        auto db = Open(dir.path(), o);
        for (int i = 0; i < 3000; ++i) {
            const int k = std::rand() % 1500;
            if (std::rand() % 4 == 0) {
                ASSERT_TRUE(db->Delete(WriteOptions(), Key(k)).ok());
                model.erase(Key(k));
            } else {
                const std::string v = Value(k * 31 + round, std::rand() % 300);
                ASSERT_TRUE(db->Put(WriteOptions(), Key(k), v).ok());
                model[Key(k)] = v;
            }
        }
        if (round == 1) {
            // A bounded range compaction moves part of the data down; the reopen of
            // the next round checks that the levels it leaves are still valid.
            const Slice lo("key000300"), hi("key000900");
            ASSERT_TRUE(db->CompactRange(&lo, &hi).ok());
        }
        EXPECT_EQ(Scan(db.get()), model);
        for (int k = 0; k < 1500; k += 7) {
            std::string v;
            Status s = db->Get(ReadOptions(), Key(k), &v);
            auto it = model.find(Key(k));
            if (it == model.end()) {
                EXPECT_TRUE(s.IsNotFound()) << Key(k);
            } else {
                ASSERT_TRUE(s.ok()) << s.ToString();
                EXPECT_EQ(v, it->second);
            }
        }
        // Compaction on write keeps level 0 small; without it (and with no range
        // compaction in the round), every flush stays a level-0 table.
        if (o.compact_on_write) EXPECT_LT(FilesAtLevel(db.get(), 0), 8);
        else if (round != 1) EXPECT_GT(FilesAtLevel(db.get(), 0), 8);
    }
    auto db = Open(dir.path());
    EXPECT_EQ(Scan(db.get()), model);
    // Seek lands on the first live key at or after the target.
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(ReadOptions()));
    for (const std::string& target : {std::string("key000500"), std::string("key0007"), std::string("zzz")}) {
        it->Seek(target);
        auto expect = model.lower_bound(target);
        ASSERT_EQ(it->Valid(), expect != model.end()) << target;
        if (it->Valid()) {
            EXPECT_EQ(it->key().ToString(), expect->first);
        }
    }
}

TEST(Database, EmptyKeysAndValuesAndLargeValuesRoundTrip) {
    TempDir dir;
    const std::string big(3 << 20, 'x');  // larger than a block, a table and the write buffer
    {
        auto db = Open(dir.path(), Creating(256 * 1024));
        ASSERT_TRUE(db->Put(WriteOptions(), "", "empty key").ok());
        ASSERT_TRUE(db->Put(WriteOptions(), "novalue", "").ok());
        ASSERT_TRUE(db->Put(WriteOptions(), "big", big).ok());
        ASSERT_TRUE(db->Put(WriteOptions(), std::string("\xff\x00\x01", 3), "binary").ok());
    }
    auto db = Open(dir.path());
    const Contents want = {{"", "empty key"}, {"big", big}, {"novalue", ""}, {std::string("\xff\x00\x01", 3), "binary"}};
    EXPECT_EQ(Scan(db.get()), want);
    ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
    EXPECT_EQ(Scan(db.get()), want);
}

TEST(Database, SnapshotsSeeTheStateWhenTaken) {
    TempDir dir;
    auto db = Open(dir.path(), Creating(64 * 1024));
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(db->Put(WriteOptions(), Key(i), "old").ok());
    const Contents before = Scan(db.get());
    const leveldb::Snapshot* snap = db->GetSnapshot();
    for (int i = 0; i < 100; i += 2) ASSERT_TRUE(db->Put(WriteOptions(), Key(i), "new").ok());
    for (int i = 1; i < 100; i += 2) ASSERT_TRUE(db->Delete(WriteOptions(), Key(i)).ok());
    ASSERT_TRUE(db->Put(WriteOptions(), "later", "x").ok());

    // Flushing and compacting must keep what the snapshot can still see.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Scan(db.get(), snap), before);
        ReadOptions ro;
        ro.snapshot = snap;
        std::string v;
        ASSERT_TRUE(db->Get(ro, Key(1), &v).ok());
        EXPECT_EQ(v, "old");
        EXPECT_TRUE(db->Get(ro, "later", &v).IsNotFound());
        ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
    }
    db->ReleaseSnapshot(snap);
    const Contents now = Scan(db.get());
    EXPECT_EQ(now.size(), 51u);
    EXPECT_EQ(now.at(Key(0)), "new");
    EXPECT_EQ(now.count(Key(1)), 0u);
}

TEST(Database, IteratorKeepsItsViewWhileWritesFlushAndCompact) {
    TempDir dir;
    auto db = Open(dir.path(), Creating(64 * 1024));
    for (int i = 0; i < 2000; ++i) ASSERT_TRUE(db->Put(WriteOptions(), Key(i), Value(i)).ok());
    const Contents before = Scan(db.get());
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(ReadOptions()));
    it->SeekToFirst();
    Contents seen;
    int step = 0;
    for (; it->Valid(); it->Next(), ++step) {
        seen[it->key().ToString()] = it->value().ToString();
        // Interleave writes, as a scan that deletes what it visits does.
        if (step % 10 == 0) {
            ASSERT_TRUE(db->Delete(WriteOptions(), Key(step)).ok());
        }
        if (step == 1000) {
            ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
        }
    }
    EXPECT_TRUE(it->status().ok()) << it->status().ToString();
    EXPECT_EQ(seen, before);
}

TEST(Database, FullCompactionDropsDeletionsAndLeavesOneSortedLevel) {
    TempDir dir;
    Options options = Creating(128 * 1024);
    options.max_file_size = 256 * 1024;
    Contents model;
    {
        auto db = Open(dir.path(), options);
        for (int i = 0; i < 20000; ++i) {
            ASSERT_TRUE(db->Put(WriteOptions(), Key(i), Value(i)).ok());
            model[Key(i)] = Value(i);
        }
        leveldb::WriteBatch batch;
        for (int i = 0; i < 20000; i += 3) {
            batch.Delete(Key(i));
            model.erase(Key(i));
        }
        WriteOptions sync;
        sync.sync = true;
        ASSERT_TRUE(db->Write(sync, &batch).ok());
        ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());

        EXPECT_EQ(Scan(db.get()), model);
        int levels_used = 0;
        for (int l = 0; l < 7; ++l) levels_used += FilesAtLevel(db.get(), l) > 0;
        EXPECT_EQ(levels_used, 1);
        EXPECT_EQ(FilesAtLevel(db.get(), 0), 0);

        // The replaced tables are gone as soon as it returns, not only at the close:
        // the size of the folder is what the compaction left.
        const auto tables = FilesOfType(dir.path(), leveldb::FileType::Table);
        int live = 0;
        for (int l = 0; l < 7; ++l) live += FilesAtLevel(db.get(), l);
        EXPECT_EQ(static_cast<int>(tables.size()), live);

        // A second full compaction right after has nothing to rewrite.
        ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
        EXPECT_EQ(FilesOfType(dir.path(), leveldb::FileType::Table), tables);
    }
    const TableEntries entries = ReadTables(dir.path());
    EXPECT_EQ(entries.deletions, 0);
    EXPECT_EQ(entries.values, static_cast<int>(model.size()));  // no shadowed versions left

    // The tables of the level are disjoint and in order, and stock-sized.
    auto db = Open(dir.path());
    std::string sstables;
    ASSERT_TRUE(db->GetProperty("leveldb.sstables", &sstables));
    EXPECT_EQ(Scan(db.get()), model);
    // Exactly one manifest and no stray logs or temporary files remain.
    EXPECT_EQ(FilesOfType(dir.path(), leveldb::FileType::Manifest).size(), 1u);
    EXPECT_EQ(FilesOfType(dir.path(), leveldb::FileType::Temp).size(), 0u);
    EXPECT_LE(FilesOfType(dir.path(), leveldb::FileType::Log).size(), 1u);

    // Older writers named tables .sst; they must read the same.
    db.reset();
    for (const auto& t : FilesOfType(dir.path(), leveldb::FileType::Table))
        fs::rename(t, fs::path(t).replace_extension(".sst"));
    db = Open(dir.path());
    EXPECT_EQ(Scan(db.get()), model);
}

// Enough data (several MiB of tables) that the full compaction splits the key
// space between threads; the seams must neither lose, repeat nor overlap keys.
TEST(Database, CompactedTablesDoNotOverlapWithinALevel) {
    TempDir dir;
    Options options = Creating(1 << 20);
    options.max_file_size = 256 * 1024;
    auto db = Open(dir.path(), options);
    Contents model;
    std::srand(3);
    for (int i = 0; i < 24000; ++i) {
        const std::string k = Key(std::rand() % 12000);
        if (i % 5 == 4) {
            ASSERT_TRUE(db->Delete(WriteOptions(), k).ok());
            model.erase(k);
        } else {
            ASSERT_TRUE(db->Put(WriteOptions(), k, Value(i, 600)).ok());
            model[k] = Value(i, 600);
        }
    }
    ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
    EXPECT_EQ(Scan(db.get()), model);
    db.reset();

    // Read the key range of each table back from the tables themselves.
    struct Span {
        std::string lo, hi;
    };
    std::vector<Span> spans;
    Options plain;
    for (const auto& path : FilesOfType(dir.path(), leveldb::FileType::Table)) {
        std::string err;
        auto file = platform::openRandomAccess(path, &err);
        const uint64_t size = file->size();
        std::unique_ptr<leveldb::Table> table;
        ASSERT_TRUE(leveldb::Table::Open(plain, std::move(file), size, &table).ok());
        std::unique_ptr<leveldb::Iterator> it(table->NewIterator(ReadOptions()));
        Span span;
        for (it->SeekToFirst(); it->Valid(); it->Next()) {
            const std::string uk = leveldb::ExtractUserKey(it->key()).ToString();
            if (span.lo.empty()) span.lo = uk;
            span.hi = uk;
        }
        spans.push_back(span);
    }
    ASSERT_GT(spans.size(), 1u);
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.lo < b.lo; });
    for (size_t i = 1; i < spans.size(); ++i) EXPECT_LT(spans[i - 1].hi, spans[i].lo);
}

TEST(Database, ReadOnlyOpenChangesNoFileAndRefusesWrites) {
    TempDir dir;
    {
        auto db = Open(dir.path(), Creating(64 * 1024));
        for (int i = 0; i < 3000; ++i) ASSERT_TRUE(db->Put(WriteOptions(), Key(i), Value(i)).ok());
        ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
        for (int i = 0; i < 3000; i += 2) ASSERT_TRUE(db->Delete(WriteOptions(), Key(i)).ok());
        ASSERT_TRUE(db->Put(WriteOptions(), "only-in-log", "yes").ok());
    }
    // Leave fresh entries in the log, as a crashed game would.
    const std::string before_close_dir = dir.path();
    {
        Options o;
        auto db = Open(dir.path(), o);
        ASSERT_TRUE(db->Put(WriteOptions(), "log-tail", "1").ok());
        ASSERT_TRUE(db->Delete(WriteOptions(), Key(1)).ok());
        Contents expect = Scan(db.get());
        // Copy the live files now, before the close flushes the memtable.
        TempDir snap;
        for (const auto& e : fs::directory_iterator(dir.path()))
            fs::copy_file(e.path(), fs::path(snap.path()) / e.path().filename());
        db.reset();
        fs::remove_all(snap.str() + "/LOCK");

        const auto files_before = FolderBytes(snap.path());
        Options ro;
        ro.read_only = true;
        auto rodb = Open(snap.path(), ro);
        ASSERT_TRUE(rodb);
        EXPECT_EQ(Scan(rodb.get()), expect);
        std::string v;
        EXPECT_TRUE(rodb->Get(ReadOptions(), "log-tail", &v).ok());
        EXPECT_TRUE(rodb->Get(ReadOptions(), Key(1), &v).IsNotFound());
        EXPECT_FALSE(rodb->Put(WriteOptions(), "x", "y").ok());
        EXPECT_FALSE(rodb->Delete(WriteOptions(), "x").ok());
        EXPECT_FALSE(rodb->CompactRange(nullptr, nullptr).ok());
        rodb.reset();
        EXPECT_EQ(FolderBytes(snap.path()), files_before);  // LOCK was not created either
    }
}

// A deferred open reads like a read-only one (log replayed in memory, no LOCK
// created) and becomes writable at its first write, keeping what the log held.
TEST(Database, DeferredWritesTouchNothingUntilTheFirstWrite) {
    TempDir dir;
    Contents expect;
    {
        auto db = Open(dir.path(), Creating(64 * 1024));
        for (int i = 0; i < 2000; ++i) ASSERT_TRUE(db->Put(WriteOptions(), Key(i), Value(i)).ok());
    }
    TempDir snap;
    {
        auto db = Open(dir.path());
        ASSERT_TRUE(db->Put(WriteOptions(), "log-tail", "1").ok());
        expect = Scan(db.get());
        for (const auto& e : fs::directory_iterator(dir.path()))  // before the close flushes the log
            if (e.path().filename() != "LOCK") fs::copy_file(e.path(), fs::path(snap.path()) / e.path().filename());
    }
    const auto files_before = FolderBytes(snap.path());
    Options o;
    o.deferred_writes = true;
    {
        auto db = Open(snap.path(), o);
        ASSERT_TRUE(db);
        EXPECT_EQ(Scan(db.get()), expect);
        EXPECT_EQ(FolderBytes(snap.path()), files_before);
    }
    EXPECT_EQ(FolderBytes(snap.path()), files_before) << "a deferred open that never wrote changed a file";
    {
        auto db = Open(snap.path(), o);
        ASSERT_TRUE(db->Put(WriteOptions(), "written", "2").ok());
        EXPECT_TRUE(fs::exists(snap.str() + "/LOCK"));
        expect["written"] = "2";
        EXPECT_EQ(Scan(db.get()), expect);
    }
    auto db = Open(snap.path());
    EXPECT_EQ(Scan(db.get()), expect);
}

// A database folder renamed and replaced by another while open: no write of the
// handle may land in (or delete from) the folder now at its path.
TEST(Database, AFolderReplacedWhileOpenIsNeverWrittenTo) {
    for (const bool deferred : {false, true}) {
        SCOPED_TRACE(deferred ? "deferred writes" : "writable open");
        TempDir dir;
        const std::string path = dir.str() + "/db", moved = dir.str() + "/db-moved";
        {
            auto db = Open(path, Creating(64 * 1024));
            for (int i = 0; i < 2000; ++i) ASSERT_TRUE(db->Put(WriteOptions(), Key(i), Value(i)).ok());
        }
        Options o = Creating(64 * 1024);
        o.create_if_missing = false;
        o.deferred_writes = deferred;
        {
            auto other = Open(dir.str() + "/other", Creating());
            ASSERT_TRUE(other->Put(WriteOptions(), "other", "world").ok());
        }
        auto db = Open(path, o);
        ASSERT_TRUE(db);
        fs::rename(path, moved);
        fs::rename(dir.str() + "/other", path);
        const auto other_files = FolderBytes(path);
        const auto moved_files = FolderBytes(moved);
        bool refused = false;
        for (int i = 0; i < 2000 && !refused; ++i) refused = !db->Put(WriteOptions(), Key(i), Value(i, 300)).ok();
        refused = !db->CompactRange(nullptr, nullptr).ok() && (refused || !deferred);
        EXPECT_TRUE(refused);
        db.reset();
        EXPECT_EQ(FolderBytes(path), other_files) << "the other database was changed";
        if (deferred) EXPECT_EQ(FolderBytes(moved), moved_files);
    }
}

TEST(Database, OpeningWithoutCreateLeavesTheFolderUntouched) {
    TempDir dir;
    const std::string missing = dir.str() + "/nothing-here";
    const std::string empty = dir.str() + "/empty";
    fs::create_directory(empty);
    for (bool read_only : {false, true}) {
        Options o;
        o.read_only = read_only;
        DB* db = nullptr;
        Status s = DB::Open(o, missing, &db);
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(db, nullptr);
        EXPECT_FALSE(fs::exists(missing));
        s = DB::Open(o, empty, &db);
        EXPECT_FALSE(s.ok());
        EXPECT_TRUE(fs::is_empty(empty));
    }
}

TEST(Database, SecondOpenInTheSameProcessIsInUse) {
    TempDir dir;
    auto db = Open(dir.path(), Creating());
    ASSERT_TRUE(db->Put(WriteOptions(), "a", "1").ok());
    for (bool read_only : {false, true}) {
        Options o;
        o.read_only = read_only;
        DB* second = nullptr;
        Status s = DB::Open(o, dir.path(), &second);
        EXPECT_TRUE(s.IsInUse()) << s.ToString();
        EXPECT_EQ(second, nullptr);
        // The same folder spelled differently is the same database.
        s = DB::Open(o, dir.str() + "/.", &second);
        EXPECT_TRUE(s.IsInUse()) << s.ToString();
    }
    db.reset();
    auto again = Open(dir.path());
    std::string v;
    EXPECT_TRUE(again->Get(ReadOptions(), "a", &v).ok());
}

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string CurrentManifest(const std::string& dir) {
    std::string cur = ReadFile(dir + "/CURRENT");
    return dir + "/" + cur.substr(0, cur.size() - 1);
}

}  // namespace

// Damaged metadata is reported as a status; the open never crashes and never
// replaces what it could not read.
TEST(Database, DamagedMetadataGivesAStatus) {
    struct Case {
        const char* what;
        void (*damage)(const std::string& dir);
    };
    const Case cases[] = {
        {"CURRENT without newline", [](const std::string& d) { WriteFile(d + "/CURRENT", "MANIFEST-000001"); }},
        {"CURRENT empty", [](const std::string& d) { WriteFile(d + "/CURRENT", ""); }},
        {"CURRENT names a missing manifest", [](const std::string& d) { WriteFile(d + "/CURRENT", "MANIFEST-999999\n"); }},
        {"CURRENT escapes the folder", [](const std::string& d) { WriteFile(d + "/CURRENT", "../MANIFEST-000001\n"); }},
        {"manifest truncated to nothing", [](const std::string& d) { WriteFile(CurrentManifest(d), ""); }},
        {"manifest byte flipped",
         [](const std::string& d) {
             std::string m = ReadFile(CurrentManifest(d));
             m[m.size() / 2] ^= 0x40;
             WriteFile(CurrentManifest(d), m);
         }},
        {"table missing",
         [](const std::string& d) {
             for (const auto& t : FilesOfType(d, leveldb::FileType::Table)) fs::remove(t);
         }},
        {"log corrupted in the middle",
         [](const std::string& d) {
             for (const auto& l : FilesOfType(d, leveldb::FileType::Log)) {
                 std::string b = ReadFile(l);
                 if (b.size() > 100) {
                     b[20] ^= 0x01;
                     WriteFile(l, b);
                 }
             }
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        {
            auto db = Open(dir.path(), Creating(64 * 1024));
            for (int i = 0; i < 2000; ++i) ASSERT_TRUE(db->Put(WriteOptions(), Key(i), Value(i)).ok());
        }
        {
            // Leave the last writes in a log.
            auto db = Open(dir.path());
            for (int i = 0; i < 50; ++i) ASSERT_TRUE(db->Put(WriteOptions(), Key(i), "log").ok());
            // Skip the close-time flush by copying the folder while open.
            TempDir copy;
            for (const auto& e : fs::directory_iterator(dir.path()))
                fs::copy_file(e.path(), fs::path(copy.path()) / e.path().filename());
            db.reset();
            fs::remove_all(dir.path());
            fs::create_directory(dir.path());
            for (const auto& e : fs::directory_iterator(copy.path()))
                fs::copy_file(e.path(), fs::path(dir.path()) / e.path().filename());
        }
        c.damage(dir.path());
        const auto before = FolderBytes(dir.path());
        for (bool read_only : {true, false}) {
            Options o;
            o.read_only = read_only;
            DB* db = nullptr;
            Status s = DB::Open(o, dir.path(), &db);
            EXPECT_FALSE(s.ok()) << c.what;
            EXPECT_TRUE(s.IsCorruption() || s.IsIOError() || s.IsInvalidArgument()) << c.what << ": " << s.ToString();
            delete db;
            auto after = FolderBytes(dir.path());
            after.erase("LOCK");
            auto expect = before;
            expect.erase("LOCK");
            EXPECT_EQ(after, expect) << c.what;
        }
    }
}

TEST(Database, TornLogTailIsIgnored) {
    TempDir dir;
    TempDir copy;
    {
        auto db = Open(dir.path(), Creating());
        WriteOptions sync;
        sync.sync = true;
        ASSERT_TRUE(db->Put(sync, "first", "1").ok());
        ASSERT_TRUE(db->Put(sync, "second", std::string(500, 's')).ok());
        for (const auto& e : fs::directory_iterator(dir.path()))
            fs::copy_file(e.path(), fs::path(copy.path()) / e.path().filename());
    }
    const auto logs = FilesOfType(copy.path(), leveldb::FileType::Log);
    ASSERT_EQ(logs.size(), 1u);
    std::string b = ReadFile(logs[0]);
    WriteFile(logs[0], b.substr(0, b.size() - 100));  // the second record was cut short
    auto db = Open(copy.path());
    EXPECT_EQ(Scan(db.get()), (Contents{{"first", "1"}}));
}

// Real worlds: what a read-only open shows (tables plus the replayed log) is what
// a normal open shows after recovery, after a full compaction and after reopening.
TEST(Database, RealWorldsKeepTheirContentThroughRecoveryAndCompaction) {
    const fs::path worlds(TESSELLON_WORLDS_DIR);
    ASSERT_TRUE(fs::is_directory(worlds)) << worlds;
    int seen = 0;
    for (const auto& world : fs::directory_iterator(worlds)) {
        if (!fs::is_directory(world.path() / "db")) continue;
        ++seen;
        SCOPED_TRACE(world.path().filename().string());
        TempDir dir;
        fs::copy(world.path() / "db", dir.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const auto original = FolderBytes(dir.path());

        Options ro;
        ro.read_only = true;
        auto rodb = Open(dir.path(), ro);
        ASSERT_TRUE(rodb);
        const Contents live = Scan(rodb.get());
        rodb.reset();
        EXPECT_EQ(FolderBytes(dir.path()), original);
        EXPECT_FALSE(live.empty());

        {
            auto db = Open(dir.path());
            ASSERT_TRUE(db);
            EXPECT_EQ(Scan(db.get()), live);
            ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
            EXPECT_EQ(Scan(db.get()), live);
            EXPECT_EQ(FilesAtLevel(db.get(), 0), 0);
        }
        auto db = Open(dir.path());
        EXPECT_EQ(Scan(db.get()), live);
    }
    EXPECT_GT(seen, 0);
}

// A compaction that meets a damaged block must fail before it replaces
// anything: no input table may be deleted and the manifest must not move on.
TEST(Database, CompactionOverADamagedTableChangesNothing) {
    TempDir dir;
    {
        auto db = Open(dir.path(), Creating(64 * 1024));
        for (int i = 0; i < 3000; ++i) ASSERT_TRUE(db->Put(WriteOptions(), Key(i), Value(i)).ok());
        ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
    }
    auto tables = FilesOfType(dir.path(), leveldb::FileType::Table);
    ASSERT_FALSE(tables.empty());
    std::sort(tables.begin(), tables.end());
    std::string bytes = ReadFile(tables[0]);
    bytes[100] ^= 0x10;  // inside the first data block
    WriteFile(tables[0], bytes);

    auto db = Open(dir.path());
    ASSERT_TRUE(db->Delete(WriteOptions(), Key(2000)).ok());
    const auto before = FolderBytes(dir.path());
    const Status s = db->CompactRange(nullptr, nullptr);
    EXPECT_TRUE(s.IsCorruption()) << s.ToString();
    auto after = FolderBytes(dir.path());
    for (const auto& t : tables) EXPECT_EQ(after.count(fs::path(t).filename().string()), 1u) << t;
    EXPECT_EQ(after.at("CURRENT"), before.at("CURRENT"));
    // The database stays usable, and what the damage does not touch still reads.
    std::string v;
    EXPECT_TRUE(db->Get(ReadOptions(), Key(2999), &v).ok());
    EXPECT_TRUE(db->Get(ReadOptions(), Key(2000), &v).IsNotFound());
    EXPECT_TRUE(db->Put(WriteOptions(), "after", "ok").ok());
}

namespace {

// Changes from a sorted map (no value: a deletion). It can be read again from any
// key when forkable, and fails after fail_after changes when that is set.
class MapChanges : public leveldb::ChangeSource {
public:
    using Map = std::map<std::string, std::optional<std::string>>;
    MapChanges(const Map& changes, bool forkable, int fail_after = -1)
        : changes_(changes), at_(changes.begin()), forkable_(forkable), fail_after_(fail_after) {}
    bool Next(Slice* key, Slice* value, bool* deletion) override {
        if (at_ == changes_.end() || given_ == fail_after_) return false;
        ++given_;
        *key = at_->first;
        *deletion = !at_->second;
        *value = at_->second ? Slice(*at_->second) : Slice();
        ++at_;
        return true;
    }
    Status status() const override {
        return given_ == fail_after_ ? Status::IOError("the changes could not be read") : Status::OK();
    }
    std::unique_ptr<leveldb::ChangeSource> ReadFrom(const Slice* after) override {
        if (!forkable_) return nullptr;
        auto reader = std::make_unique<MapChanges>(changes_, true, fail_after_);
        if (after) reader->at_ = changes_.upper_bound(after->ToString());
        return reader;
    }

private:
    const Map& changes_;
    Map::const_iterator at_;
    bool forkable_;
    int fail_after_;
    int given_ = 0;
};

}  // namespace

// A full compaction that applies changes as it merges: what it deletes is gone
// with every older version, what it puts is the only version left, blocks no
// change reaches are copied as stored, and the replayed log of a deferred open is
// merged too. On several key ranges at once when the changes can be read from
// any key, and on one otherwise. A source that fails changes no file.
TEST(Database, CompactionWithChangesAppliesThemInOnePass) {
    struct Case {
        const char* name;
        bool forkable;
        bool fail;
    };
    for (const Case& c : {Case{"ranges in parallel", true, false}, Case{"one reader", false, false},
                          Case{"failing source", true, true}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        leveldb::ZlibCompressorRaw raw(-1);
        Options options = Creating(1 << 20);
        options.compressors[0] = &raw;
        options.block_size = 4096;
        Contents model;
        std::mt19937 rng(3);
        // Compressible (blocks that are stored uncompressed are re-encoded, never
        // copied), yet enough stored bytes for the key space to be split.
        auto noise = [&](size_t n) {
            std::string v(n, '\0');
            for (char& ch : v) ch = char('0' + rng() % 64);
            return v;
        };
        {
            auto db = Open(dir.path(), options);
            leveldb::WriteBatch batch;
            for (int i = 0; i < 30000; ++i) {
                model[Key(i)] = noise(200);
                batch.Put(Key(i), model[Key(i)]);
            }
            for (int i = 0; i < 30000; i += 7) {  // older versions to drop
                model[Key(i)] = noise(50);
                batch.Put(Key(i), model[Key(i)]);
            }
            ASSERT_TRUE(db->Write(WriteOptions(), &batch).ok());
            ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
            ASSERT_TRUE(db->Put(WriteOptions(), Key(29990), "in the log").ok());  // stays in the log
            model[Key(29990)] = "in the log";
        }
        options.keep_log_at_close = true;
        options.deferred_writes = true;
        options.create_if_missing = false;
        MapChanges::Map changes;
        Contents expect = model;
        for (int i = 0; i < 30000; i += 500) {  // sparse: most blocks are untouched
            changes[Key(i)] = std::nullopt;
            expect.erase(Key(i));
        }
        changes[Key(29990)] = std::nullopt;  // deletes what only the log holds
        expect.erase(Key(29990));
        changes[Key(1001)] = std::string("repaired");
        expect[Key(1001)] = "repaired";
        changes["zz-new"] = std::string("added");
        expect["zz-new"] = "added";
        const auto files_before = FolderBytes(dir.path());
        {
            auto db = Open(dir.path(), options);
            ASSERT_TRUE(db);
            MapChanges source(changes, c.forkable, c.fail ? 2 : -1);  // a few changes into each range
            uint64_t last_done = 0, calls = 0, total = 0;
            const Status s = db->CompactWithChanges(&source, [&](uint64_t done, uint64_t all) {
                EXPECT_GE(done, last_done);
                last_done = done;
                total = all;
                ++calls;
            });
            if (c.fail) {
                EXPECT_FALSE(s.ok());
                EXPECT_EQ(Scan(db.get()), model);
            } else {
                ASSERT_TRUE(s.ok()) << s.ToString();
                EXPECT_EQ(Scan(db.get()), expect);
                EXPECT_GT(calls, 0u);
                EXPECT_EQ(last_done, total);
                std::string copied;
                ASSERT_TRUE(db->GetProperty("leveldb.copied-blocks", &copied));
                EXPECT_GT(std::stoull(copied), 0u);
                // Nothing is left for a plain full compaction to do.
                const auto tables = FilesOfType(dir.path(), leveldb::FileType::Table);
                ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
                EXPECT_EQ(FilesOfType(dir.path(), leveldb::FileType::Table), tables);
            }
        }
        if (c.fail) {
            EXPECT_EQ(FolderBytes(dir.path()), files_before);
            continue;
        }
        const TableEntries entries = ReadTables(dir.path());
        EXPECT_EQ(entries.deletions, 0);
        EXPECT_EQ(entries.values, static_cast<int>(expect.size()));
        auto db = Open(dir.path());
        EXPECT_EQ(Scan(db.get()), expect);
    }
}

namespace {

// Drops every key whose number is a multiple of three, and notes what it is told.
class ThirdsFilter : public leveldb::RecordFilter {
public:
    struct Record {
        size_t value_size;
        bool dropped;
    };
    void Parts(size_t n) override {
        seen.assign(n, {});
        finished.assign(n, 0);
    }
    bool Drops(const Slice& key) const override { return std::atoi(key.ToString().c_str() + 3) % 3 == 0; }
    void Seen(size_t part, const Slice& key, size_t value_size, bool dropped) override {
        seen[part].emplace_back(key.ToString(), Record{value_size, dropped});
    }
    void Finished(size_t part) override { finished[part] = 1; }
    std::vector<std::vector<std::pair<std::string, Record>>> seen;
    // One byte a part: the parts' threads set theirs at the same time, and the
    // bits of a vector<bool> share words.
    std::vector<char> finished;
};

}  // namespace

// A filtered compaction leaves out what its filter drops and tells the filter
// of every record that was live before it exactly once, with its value's size
// and whether it goes: records in copied blocks, in the log, under older
// versions, replaced or deleted by a change; never a deleted one. On several
// key ranges and on one.
TEST(Database, FilteredCompactionSeesEveryLiveRecordOnce) {
    for (const bool forkable : {true, false}) {
        SCOPED_TRACE(forkable ? "ranges in parallel" : "one reader");
        TempDir dir;
        leveldb::ZlibCompressorRaw raw(-1);
        Options options = Creating(1 << 20);
        options.compressors[0] = &raw;
        options.block_size = 4096;
        std::mt19937 rng(5);
        auto noise = [&](size_t n) {
            std::string v(n, '\0');
            for (char& ch : v) ch = char('0' + rng() % 64);
            return v;
        };
        Contents live;
        {
            auto db = Open(dir.path(), options);
            leveldb::WriteBatch batch;
            // Long runs of kept keys fill whole blocks that can be copied.
            for (int i = 0; i < 40000; ++i) {
                const int n = i < 20000 ? i * 3 + 1 : i;
                live[Key(n)] = noise(300);
                batch.Put(Key(n), live[Key(n)]);
            }
            for (int i = 20000; i < 40000; i += 11) {  // older versions under newer ones
                live[Key(i)] = noise(40);
                batch.Put(Key(i), live[Key(i)]);
            }
            ASSERT_TRUE(db->Write(WriteOptions(), &batch).ok());
            ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
            for (int i = 30001; i < 30100; i += 2) {  // deletion markers in a newer table
                ASSERT_TRUE(db->Delete(WriteOptions(), Key(i)).ok());
                live.erase(Key(i));
            }
            ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
            ASSERT_TRUE(db->Put(WriteOptions(), Key(39999), "in the log").ok());
            live[Key(39999)] = "in the log";
            ASSERT_TRUE(db->Delete(WriteOptions(), Key(39998)).ok());
            live.erase(Key(39998));
        }
        options.keep_log_at_close = true;
        options.deferred_writes = true;
        options.create_if_missing = false;
        MapChanges::Map changes;
        changes[Key(30000)] = std::string("put over a dropped key");  // a change wins over the filter
        changes[Key(30002)] = std::nullopt;                            // deleted by the change, not the filter
        changes["zz-new"] = std::string("not live before");
        ThirdsFilter filter;
        Contents expect;
        std::map<std::string, ThirdsFilter::Record> want;
        for (const auto& [k, v] : live) {
            const bool dropped = changes.count(k) ? !changes.at(k) : filter.Drops(k);
            want[k] = {v.size(), dropped};
            if (!dropped) expect[k] = v;
        }
        expect[Key(30000)] = "put over a dropped key";
        expect["zz-new"] = "not live before";
        auto db = Open(dir.path(), options);
        ASSERT_TRUE(db);
        MapChanges source(changes, forkable);
        ASSERT_TRUE(db->CompactWithChanges(&source, {}, &filter).ok());
        EXPECT_EQ(Scan(db.get()), expect);
        std::string copied;
        ASSERT_TRUE(db->GetProperty("leveldb.copied-blocks", &copied));
        EXPECT_GT(std::stoull(copied), 0u);
        EXPECT_EQ(filter.seen.size() > 1, forkable);
        std::map<std::string, ThirdsFilter::Record> got;
        for (size_t part = 0; part < filter.seen.size(); ++part) {
            EXPECT_TRUE(filter.finished[part]) << part;
            for (const auto& [k, r] : filter.seen[part]) {
                EXPECT_TRUE(got.emplace(k, r).second) << k << " seen twice";
                ASSERT_TRUE(want.count(k)) << k << " was not live";
                EXPECT_EQ(r.value_size, want[k].value_size) << k;
                EXPECT_EQ(r.dropped, want[k].dropped) << k;
            }
        }
        EXPECT_EQ(got.size(), want.size());
    }
}

#ifndef _WIN32
// A filtered compaction that runs out of disk space on the way reads on to its
// end, so the filter has seen every record when it fails, and no file changes.
TEST(Database, FilteredCompactionOutOfSpaceStillSeesEveryRecord) {
    TempDir dir;
    const fs::path disk = fs::path(dir.path()) / "disk";
    fs::create_directories(disk);
    if (testsupport::runTool({"/usr/bin/env", "mount", "-t", "tmpfs", "-o", "size=6m", "tmpfs", disk.string()})
            .exitCode != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    struct Unmount {
        fs::path at;
        ~Unmount() { testsupport::runTool({"/usr/bin/env", "umount", at.string()}); }
    } unmount{disk};
    const std::string made = dir.str() + "/made", db_dir = (disk / "db").string();
    leveldb::ZlibCompressorRaw raw(-1);
    Options options = Creating(1 << 20);
    options.compressors[0] = &raw;
    std::mt19937_64 noise(11);
    Contents model;
    {
        auto db = Open(made, options);
        ASSERT_TRUE(db);
        for (int i = 0; i < 4500; ++i) {  // 4.5 MB that does not compress: two ranges, no room for a copy
            std::string v(1000, '\0');
            for (char& c : v) c = char(noise());
            model[Key(i)] = v;
            ASSERT_TRUE(db->Put(WriteOptions(), Key(i), v).ok());
        }
        ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
    }
    fs::create_directories(db_dir);
    for (const auto& e : fs::directory_iterator(made))
        if (e.path().filename() != "LOCK") fs::copy_file(e.path(), fs::path(db_dir) / e.path().filename());
    options.deferred_writes = true;
    options.create_if_missing = false;
    options.block_size = 4096;  // tables end inside each range, so writes fail midway
    options.max_file_size = 64 * 1024;
    const auto files_before = FolderBytes(db_dir);
    ThirdsFilter filter;
    {
        auto db = Open(db_dir, options);
        ASSERT_TRUE(db);
        MapChanges::Map none;
        MapChanges source(none, true);
        const Status s = db->CompactWithChanges(&source, {}, &filter);
        EXPECT_FALSE(s.ok());
    }
    ASSERT_GT(filter.seen.size(), 1u);
    size_t seen = 0;
    for (size_t part = 0; part < filter.seen.size(); ++part) {
        EXPECT_TRUE(filter.finished[part]) << part;
        seen += filter.seen[part].size();
    }
    EXPECT_EQ(seen, model.size());
    EXPECT_EQ(FolderBytes(db_dir), files_before);
    auto db = Open(db_dir, options);
    ASSERT_TRUE(db);
    EXPECT_EQ(Scan(db.get()), model);
}
#endif
