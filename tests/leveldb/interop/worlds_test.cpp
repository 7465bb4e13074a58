// The sample worlds, each from a temporary copy: the inspection tool reads them
// without changing a byte, and a full compaction keeps every record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "helpers.h"
#include "plain_reader.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

// Supplies the parameters for the World suite, so it runs before any test body. Because
// directory_iterator gets an error_code, a folder that cannot be opened yields an empty list
// instead of an exception.
std::vector<std::string> worldNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(worldsDir(), ec))
        if (e.is_directory() && fs::exists(e.path() / "db")) names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting keeps the order of the generated tests the same from
    // run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// Takes the text before the first space of a line as its key and requires each line to end in a
// newline. If the last one did not, nl would be npos, pos would wrap to 0, and the first key,
// compared again with the last, would fail the check. A failed ASSERT_LT leaves only this helper;
// the calling test goes on.
void expectStrictlyIncreasingKeys(const std::string& dump) {
    std::string prev;
    bool first = true;
    size_t pos = 0;
    while (pos < dump.size()) {
        size_t nl = dump.find('\n', pos);
        std::string key = dump.substr(pos, dump.find(' ', pos) - pos);
        // Lowercase hex sorts exactly like the bytes it spells.
        if (!first) {
            ASSERT_LT(prev, key) << "keys out of order or repeated";
        }
        prev = key;
        first = false;
        pos = nl + 1;
    }
}

class World : public ::testing::TestWithParam<std::string> {};

}  // namespace

// An empty parameter list gives World no test cases at all, so without this check a missing
// samples folder could pass unnoticed.
TEST(Worlds, SamplesArePresent) {
    EXPECT_FALSE(worldNames().empty()) << "no worlds under " << worldsDir();
}

// The first dump is the reference: the plain reader, the dump after compaction and the in-process
// reopen are all compared with it.
TEST_P(World, DumpTouchesNothingAndCompactionKeepsEveryRecord) {
    TempDir tmp;
    const std::string world = tmp.sub("world");
    copyTree(worldsDir() + "/" + GetParam(), world);
    const std::string db = world + "/db";
    // Covers the whole copied world, not just db. It is compared again after dump and stats but
    // before compact, which is expected to rewrite files.
    const auto before = fileDigests(world);

    RunResult dump = run({dbTool(), "dump", db});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    // With an empty reference the key check would have nothing to look at, and the later
    // comparisons would prove nothing.
    ASSERT_FALSE(dump.out.empty());
    expectStrictlyIncreasingKeys(dump.out);
    // A second opinion from a reader that shares no code with the engine: the
    // tables merged with the unflushed logs, newest sequence first.
    std::string plain, error;
    ASSERT_TRUE(plainDump(db, &plain, &error)) << error;
    EXPECT_EQ(plain, dump.out) << "the engine and the plain reader disagree";
    RunResult stats = run({dbTool(), "stats", db});
    ASSERT_EQ(stats.exitCode, 0) << stats.err;
    EXPECT_NE(stats.out.find("compression id"), std::string::npos) << stats.out;
    EXPECT_EQ(fileDigests(world), before) << "dump or stats changed the world";

    // Taken before compact runs, as the upper limit for the size afterwards.
    const uint64_t bytesBefore = treeBytes(db);
    RunResult compact = run({dbTool(), "compact", db});
    ASSERT_EQ(compact.exitCode, 0) << compact.err;
    RunResult after = run({dbTool(), "dump", db});
    ASSERT_EQ(after.exitCode, 0) << after.err;
    EXPECT_EQ(after.out, dump.out) << "compaction changed the live records";
    EXPECT_LE(treeBytes(db), bytesBefore) << "compaction made the database larger";
    ASSERT_TRUE(plainDump(db, &plain, &error)) << error;
    EXPECT_EQ(plain, dump.out) << "the compacted tables say something else to the plain reader";

    // A normal reopen after the tool has closed it still sees the same records.
    TestOptions o;
    auto handle = openDb(db, o.options);
    ASSERT_TRUE(handle);
    EXPECT_EQ(dumpOf(handle.get()), dump.out);
}

// The last argument turns a folder name into a test name, where GoogleTest wants letters, digits
// and underscores. Names must stay unique: folders "a-b" and "a b" would both become "a_b" and
// clash.
INSTANTIATE_TEST_SUITE_P(Samples, World, ::testing::ValuesIn(worldNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param;
                             // The cast below matters for non-ASCII folder names, since isalnum is
                             // undefined for negative char values.
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// Paths that are not databases: a clear message, a failing exit code, and
// nothing created where the path pointed.
TEST(DbTool, RefusesWhatIsNotADatabase) {
    TempDir tmp;
    fs::create_directory(tmp.sub("empty"));
    fs::create_directories(tmp.sub("world/db"));
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // digests are taken.
    std::ofstream(tmp.sub("file")) << "not a database";
    std::ofstream(tmp.sub("world/levelname.txt")) << "A world whose db is empty";
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {tmp.sub("missing"), "no such folder"},
        {tmp.sub("file"), "not a folder"},
        {tmp.sub("empty"), "no CURRENT"},
        {tmp.sub("world"), "no CURRENT"},
        {tmp.sub("world/db"), "no CURRENT"},
    };
    const auto before = fileDigests(tmp.path());
    for (const auto& c : cases) {
        for (const char* command : {"dump", "stats", "compact"}) {
            RunResult r = run({dbTool(), command, c.path});
            EXPECT_NE(r.exitCode, 0) << command << " " << c.path;
            // Two phrases are required: the general one, shared by the cases, and the particular
            // reason from the table.
            EXPECT_NE(r.err.find("not a database"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
            EXPECT_TRUE(r.out.empty()) << r.out;
        }
    }
    EXPECT_EQ(fileDigests(tmp.path()), before);
    EXPECT_TRUE(fs::is_empty(tmp.sub("empty")));
    EXPECT_TRUE(fs::is_empty(tmp.sub("world/db")));
    // A tool that opened the path with create-if-missing behaviour would leave a new folder here.
    EXPECT_FALSE(fs::exists(tmp.sub("missing")));

    // This folder is no database either, so the exit code alone would not show why the call
    // failed; the word "usage" shows that the command name was refused.
    RunResult usage = run({dbTool(), "frobnicate", tmp.sub("empty")});
    EXPECT_NE(usage.exitCode, 0);
    EXPECT_NE(usage.err.find("usage"), std::string::npos);
}
