// A database that another process holds open is never opened, whoever holds it.
#include <gtest/gtest.h>

#include "helpers.h"

using namespace testutil;

namespace {

// The handle closes on return, before the options it uses, so the lock is free for the caller's
// holder. Blocks are written plain because the system LevelDB has to open this database too.
void makeDatabase(const std::string& dir) {
    TestOptions o(false);
    o.options.create_if_missing = true;
    auto db = openDb(dir, o.options);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Put(leveldb::WriteOptions(), "k", "v").ok());
}

// Call this while another process holds dir. It tries both open modes through the engine, then two
// tool commands, each of which must fail, name the reason on stderr and print nothing to stdout.
void expectInUseEverywhere(const std::string& dir) {
    for (bool readOnly : {false, true}) {
        TestOptions o(true, readOnly);
        leveldb::Status s;
        auto db = openDb(dir, o.options, &s);
        EXPECT_FALSE(db) << "opened a database in use (read_only " << readOnly << ")";
        EXPECT_TRUE(s.IsInUse()) << s.ToString();
    }
    for (const char* command : {"dump", "compact"}) {
        RunResult r = run({dbTool(), command, dir});
        EXPECT_NE(r.exitCode, 0) << command;
        EXPECT_NE(r.err.find("in use"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

}  // namespace

TEST(Lock, SystemLevelDbHoldingItKeepsUsOut) {
    TempDir tmp;
    const std::string dir = tmp.sub("db");
    makeDatabase(dir);
    {
        Child holder({ldbref(), "hold", dir});
        std::string line;
        // The holder prints this line only after its open succeeded; checking earlier would race
        // with it taking the lock.
        ASSERT_TRUE(holder.readLine(&line));
        ASSERT_EQ(line, "ready");
        expectInUseEverywhere(dir);
    }
    // Leaving the block closed the holder's stdin, which ends its loop, and waited for its exit,
    // so the lock must be gone by now.
    TestOptions o;
    auto db = openDb(dir, o.options);
    EXPECT_TRUE(db) << "still locked after the holder exited";
}

TEST(Lock, OurHolderKeepsOthersOut) {
    TempDir tmp;
    const std::string dir = tmp.sub("db");
    makeDatabase(dir);
    {
        Child holder({selfExe(), "--hold", dir});
        std::string line;
        ASSERT_TRUE(holder.readLine(&line));
        ASSERT_EQ(line, "ready");
        expectInUseEverywhere(dir);
        // The dump command opens the database before printing content, so a held lock ends it with
        // a nonzero exit code.
        RunResult theirs = run({ldbref(), "dump", dir});
        EXPECT_NE(theirs.exitCode, 0) << "the system LevelDB opened a database we hold";
    }
    TestOptions o;
    EXPECT_TRUE(openDb(dir, o.options));
}

// A process does not conflict with its own fcntl record locks, so tests with a separate holder say
// nothing about this case. The first handle stays open through both attempts.
TEST(Lock, SecondHandleInTheSameProcessIsRefused) {
    TempDir tmp;
    const std::string dir = tmp.sub("db");
    makeDatabase(dir);
    TestOptions o;
    auto first = openDb(dir, o.options);
    ASSERT_TRUE(first);
    for (bool readOnly : {false, true}) {
        TestOptions again(true, readOnly);
        leveldb::Status s;
        EXPECT_FALSE(openDb(dir, again.options, &s));
        EXPECT_TRUE(s.IsInUse()) << s.ToString();
    }
    // Closed explicitly, since the reopen below happens while first is still in scope.
    first.reset();
    EXPECT_TRUE(openDb(dir, o.options)) << "closing did not release the lock";
}
