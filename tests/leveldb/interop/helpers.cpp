/*
 * Turns databases, directories and child processes into plain strings and numbers that a test can
 * compare. openDb yields the handle that dumpOf and probeLine read, and both write the line format
 * of the reference program, so splitReference can cut that program's output into parts comparable
 * with ours. A TestOptions must outlive each handle opened from it, because its options hold bare
 * pointers into it. Child ties a forked process to two pipes, and its destructor ends the input
 * before it waits.
 */
#include "helpers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "leveldb/iterator.h"
#include "dbcheck/sha1.h"

namespace fs = std::filesystem;

namespace testutil {

// Files already in the target are overwritten, but ones that exist only there stay. Errors are
// thrown as exceptions.
void copyTree(const std::string& from, const std::string& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::map<std::string, std::string> fileDigests(const std::string& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string content = ss.str();
        // Keys are relative to dir, so the same tree in two places gives equal maps.
        out[fs::relative(e.path(), dir).string()] = tooling::sha1Hex(content.data(), content.size());
    }
    return out;
}

uint64_t treeBytes(const std::string& dir) {
    uint64_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) total += e.file_size();
    return total;
}

TestOptions::TestOptions(bool compress, bool readOnly) {
    cache.reset(leveldb::NewLRUCache(8 << 20));
    filter.reset(leveldb::NewBloomFilterPolicy(10));
    options.block_cache = cache.get();
    options.filter_policy = filter.get();
    options.read_only = readOnly;
    if (compress) {
        raw.reset(new leveldb::ZlibCompressorRaw(-1));
        wrapped.reset(new leveldb::ZlibCompressor(-1));
        options.compressors[0] = raw.get();
        options.compressors[1] = wrapped.get();
    }
}

std::unique_ptr<leveldb::DB> openDb(const std::string& dir, const leveldb::Options& options, leveldb::Status* status) {
    leveldb::DB* db = nullptr;
    leveldb::Status s = leveldb::DB::Open(options, dir, &db);
    // A caller that passes status takes over the check, which lets tests expect a refused open
    // without failing.
    if (status) *status = s;
    else EXPECT_TRUE(s.ok()) << dir << ": " << s.ToString();
    if (!s.ok()) { delete db; return nullptr; }
    return std::unique_ptr<leveldb::DB>(db);
}

std::string dumpOf(leveldb::DB* db, bool verifyChecksums, leveldb::Status* status) {
    leveldb::ReadOptions ro;
    ro.verify_checksums = verifyChecksums;
    // Declared before the iterator so that it is destroyed after it, as the read options point at
    // it.
    leveldb::DecompressAllocator allocator;
    ro.decompress_allocator = &allocator;
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(ro));
    std::string out;
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        leveldb::Slice k = it->key(), v = it->value();
        out += tooling::dumpLine(k.data(), k.size(), v.data(), v.size());
        out += '\n';
    }
    if (status) *status = it->status();
    else EXPECT_TRUE(it->status().ok()) << it->status().ToString();
    return out;
}

std::string dumpDir(const std::string& dir) {
    TestOptions o(true, true);
    auto db = openDb(dir, o.options);
    // A failed open has already failed the test inside openDb; the marker text then makes any
    // comparison show why.
    return db ? dumpOf(db.get()) : std::string("<open failed>");
}

std::string probeLine(leveldb::DB* db, const std::string& key) {
    std::string v;
    leveldb::Status s = db->Get(leveldb::ReadOptions(), key, &v);
    if (s.ok()) return tooling::dumpLine(key.data(), key.size(), v.data(), v.size());
    if (s.IsNotFound()) return tooling::toHex(key.data(), key.size()) + " -";
    // The reference program exits on such an error, while here it becomes part of the line and
    // shows up as a mismatch.
    return tooling::toHex(key.data(), key.size()) + " error " + s.ToString();
}

void splitReference(const std::string& out, std::string* dump, std::vector<std::string>* probes) {
    size_t sep = out.find("--\n");
    // The separator must start a line. At position 0 the dump is empty: "--\nab -\n" gives dump ""
    // and the single probe "ab -". On failure neither output is touched.
    if (sep == std::string::npos || (sep != 0 && out[sep - 1] != '\n')) {
        ADD_FAILURE() << "reference output has no probe section";
        return;
    }
    *dump = out.substr(0, sep);
    std::istringstream rest(out.substr(sep + 3));
    std::string line;
    probes->clear();
    while (std::getline(rest, line)) probes->push_back(line);
}

std::string ldbref() { return TESSELLON_LDBREF; }
std::string dbTool() { return TESSELLON_DB_TOOL; }
std::string worldsDir() { return TESSELLON_WORLDS_DIR; }
std::string selfExe() { return fs::read_symlink("/proc/self/exe").string(); }

}  // namespace testutil

namespace testutil {

Child::Child(const std::vector<std::string>& argv) {
    int inPipe[2], outPipe[2];
    if (pipe(inPipe) || pipe(outPipe)) {
        ADD_FAILURE() << "pipe failed";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(inPipe[0], 0);
        dup2(outPipe[1], 1);
        // The originals go once they are duplicated; a leftover write end of its own stdin would
        // keep the child from ever seeing end of input.
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1]}) close(fd);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only if execv fails. _exit skips the exit handlers and stdio buffers copied from
        // the test process.
        _exit(127);
    }
    close(inPipe[0]);
    // While the parent held this write end, readLine would never see end of output.
    close(outPipe[1]);
    in_ = inPipe[1];
    out_ = outPipe[0];
}

Child::~Child() {
    // Must come before wait, since a child that runs until its stdin closes would otherwise never
    // exit.
    closeInput();
    wait();
    if (out_ >= 0) close(out_);
}

// One read may bring several lines: after "12\n13\n1" this call returns "12", the next returns
// "13" without reading, and "1" waits for more. A tail without a newline is not returned at end of
// output.
bool Child::readLine(std::string* line) {
    for (;;) {
        size_t nl = buffered_.find('\n');
        if (nl != std::string::npos) {
            *line = buffered_.substr(0, nl);
            buffered_.erase(0, nl + 1);
            return true;
        }
        char buf[4096];
        ssize_t r = read(out_, buf, sizeof buf);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        buffered_.append(buf, size_t(r));
    }
}

void Child::closeInput() {
    if (in_ >= 0) close(in_);
    in_ = -1;
}

void Child::kill() {
    // Once reaped, the pid may belong to another process, so no signal is sent. The output pipe
    // stays open, and lines written before the kill can still be read.
    if (pid_ > 0 && !waited_) ::kill(pid_, SIGKILL);
}

// Reaps once and keeps the status, so later calls, including the destructor's, return the same
// result.
int Child::wait() {
    if (pid_ > 0 && !waited_) {
        while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        waited_ = true;
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

}  // namespace testutil
