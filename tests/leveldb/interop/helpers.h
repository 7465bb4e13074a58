#pragma once
// Shared pieces of the storage tests: temporary folders, child processes, and
// dumps of a database through our engine in the same format the tools print.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/run_tool.h"
#include "support/temp_dir.h"

#include "leveldb/cache.h"
#include "leveldb/compressor.h"
#include "leveldb/db.h"
#include "leveldb/filter_policy.h"

namespace testutil {

using testsupport::TempDir;

void copyTree(const std::string& from, const std::string& to);

// name -> SHA-1 of the content, for every file below dir (relative names).
std::map<std::string, std::string> fileDigests(const std::string& dir);
uint64_t treeBytes(const std::string& dir);

using RunResult = testsupport::ToolResult;
// Runs argv[0] with the given stdin and collects its output.
inline RunResult run(const std::vector<std::string>& argv, const std::string& input = std::string()) {
    testsupport::ToolOptions options;
    options.input = input;
    return testsupport::runTool(argv, options);
}

// Options that own what they point at, world-style by default.
struct TestOptions {
    std::unique_ptr<leveldb::Cache> cache;
    std::unique_ptr<const leveldb::FilterPolicy> filter;
    std::unique_ptr<leveldb::Compressor> raw, wrapped;
    leveldb::Options options;
    // compress=false writes plain blocks that any LevelDB can read.
    explicit TestOptions(bool compress = true, bool readOnly = false);
};

// Opens, failing the calling test on error. Null on failure.
std::unique_ptr<leveldb::DB> openDb(const std::string& dir, const leveldb::Options& options,
                                    leveldb::Status* status = nullptr);

// Every live key of an open database, one dump line each, newline-terminated.
// With status given, iteration errors are returned there instead of failing.
std::string dumpOf(leveldb::DB* db, bool verifyChecksums = true, leveldb::Status* status = nullptr);
// Opens read-only and dumps.
std::string dumpDir(const std::string& dir);

// The probe answer for one key, as the reference program prints it.
std::string probeLine(leveldb::DB* db, const std::string& key);

// Splits the reference program's "dump -- probes" output.
void splitReference(const std::string& out, std::string* dump, std::vector<std::string>* probes);

std::string ldbref();
std::string dbTool();
std::string worldsDir();
std::string selfExe();

}  // namespace testutil

namespace testutil {

// A long-running child with a pipe to its stdin and from its stdout.
class Child {
public:
    explicit Child(const std::vector<std::string>& argv);
    ~Child();  // closes stdin and waits
    // The next line of stdout without its newline; false at end of output.
    bool readLine(std::string* line);
    void closeInput();
    void kill();      // SIGKILL
    int wait();       // exit code, -1 when killed by a signal
    int pid() const { return pid_; }
    int outFd() const { return out_; }

private:
    int pid_ = -1, in_ = -1, out_ = -1;
    bool waited_ = false;
    int status_ = 0;
    std::string buffered_;
};

}  // namespace testutil
