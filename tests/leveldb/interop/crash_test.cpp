// A writer is killed again and again at points drawn from a seed, in the middle
// of synced writes, memtable flushes and full compactions. After every kill the
// database must open and hold exactly the acknowledged batches, plus at most the
// one batch that was in flight.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "helpers.h"
#include "plain_reader.h"
#include "ops.h"

using namespace testutil;

namespace {

uint64_t crashSeed() {
    const char* env = std::getenv("TESSELLON_CRASH_SEED");
    return env ? std::strtoull(env, nullptr, 10) : 20261215;
}

}  // namespace

TEST(CrashSafety, EveryAcknowledgedSyncedBatchSurvivesSigkill) {
    const uint64_t seed = crashSeed();
    const int kRounds = 32;
    // Replay a failure with TESSELLON_CRASH_SEED=<seed>.
    SCOPED_TRACE("crash seed " + std::to_string(seed));
    TempDir tmp;
    const std::string dir = tmp.sub("db");
    ops::State committed;  // state after `done` batches
    uint64_t done = 0;
    gen::Rng plan(seed);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", starting at batch " + std::to_string(done));
        const uint64_t acksBeforeKill = 1 + plan.below(16);
        const useconds_t delay = useconds_t(plan.below(5000));
        uint64_t acked = done;  // batches [0, acked) acknowledged
        {
            Child writer({selfExe(), "--crash-writer", dir, std::to_string(seed), std::to_string(done)});
            std::string line;
            bool alive = true;
            while (acked < done + acksBeforeKill && (alive = writer.readLine(&line))) {
                ASSERT_EQ(line, std::to_string(acked)) << "writer acknowledged out of order";
                ++acked;
            }
            ASSERT_TRUE(alive) << "the writer died on its own after batch " << acked;
            usleep(delay);
            writer.kill();
            writer.wait();
            while (writer.readLine(&line)) {  // acknowledgements already in the pipe
                ASSERT_EQ(line, std::to_string(acked));
                ++acked;
            }
        }
        ops::State upTo = committed;
        for (uint64_t i = done; i < acked; ++i) ops::apply(&upTo, ops::batch(seed, i, ops::kCrashMaxValue));
        ops::State withNext = upTo;
        ops::apply(&withNext, ops::batch(seed, acked, ops::kCrashMaxValue));

        // The files as the kill left them, read without the engine's recovery.
        std::string plain, error;
        ASSERT_TRUE(plainDump(dir, &plain, &error)) << error;
        EXPECT_TRUE(plain == ops::dump(upTo) || plain == ops::dump(withNext))
            << "the files on disk hold something other than the acknowledged batches";

        TestOptions o;
        leveldb::Status s;
        auto db = openDb(dir, o.options, &s);
        ASSERT_TRUE(db) << "reopen after kill: " << s.ToString();
        const std::string seen = dumpOf(db.get());
        if (seen == ops::dump(upTo)) {
            committed = std::move(upTo);
            done = acked;
        } else if (seen == ops::dump(withNext)) {
            committed = std::move(withNext);
            done = acked + 1;
        } else {
            FAIL() << "after " << acked << " acknowledged batches the database holds something else";
        }
    }
}
