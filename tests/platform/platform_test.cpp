// The POSIX platform layer: the database lock (inside this process and against
// another process), atomic replacement, and reads at and past the end of a file.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/output_folder.h"
#include "platform/platform.h"
#include "platform/user_folders.h"
#include "support/temp_dir.h"

namespace {

using testsupport::TempDir;

// Runs lockFile in a child process and returns what the child saw.
platform::LockResult lockFromOtherProcess(const std::string& path) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::unique_ptr<platform::FileLock> lock;
        std::string error;
        _exit(static_cast<int>(platform::lockFile(path, &lock, &error)));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return static_cast<platform::LockResult>(WEXITSTATUS(status));
}

}  // namespace

TEST(Platform, LockIsExclusiveInAndAcrossProcesses) {
    TempDir dir;
    const std::string lockPath = dir.str() + "/LOCK";
    std::unique_ptr<platform::FileLock> first, second;
    std::string error;
    ASSERT_EQ(platform::lockFile(lockPath, &first, &error), platform::LockResult::Locked) << error;
    EXPECT_TRUE(platform::fileExists(lockPath));
    EXPECT_EQ(platform::lockFile(lockPath, &second, &error), platform::LockResult::InUse);
    EXPECT_FALSE(second);
    // The refused attempt must not have dropped the lock we hold.
    EXPECT_EQ(lockFromOtherProcess(lockPath), platform::LockResult::InUse);
    // Another spelling of the same file is the same lock.
    EXPECT_EQ(platform::lockFile(dir.str() + "/./LOCK", &second, &error), platform::LockResult::InUse);
    first.reset();
    EXPECT_EQ(lockFromOtherProcess(lockPath), platform::LockResult::Locked);
    EXPECT_EQ(platform::lockFile(lockPath, &second, &error), platform::LockResult::Locked);
    EXPECT_EQ(platform::lockFile(dir.str() + "/missing/LOCK", &first, &error), platform::LockResult::Error);
}

TEST(Platform, FilesWriteAppendReadAndReplace) {
    TempDir dir;
    const std::string p = dir.str() + "/f";
    std::string error, contents;
    {
        auto w = platform::openWritable(p, true, &error);
        ASSERT_TRUE(w) << error;
        ASSERT_TRUE(w->append("hello ", 6));
        ASSERT_TRUE(w->sync());
        ASSERT_TRUE(w->close());
    }
    {
        auto w = platform::openWritable(p, false, &error);
        std::string big(200000, 'x');  // larger than the write buffer
        ASSERT_TRUE(w->append(big.data(), big.size()));
        ASSERT_TRUE(w->close());
    }
    ASSERT_TRUE(platform::readWholeFile(p, &contents, &error));
    EXPECT_EQ(contents.size(), 200006u);
    EXPECT_EQ(contents.substr(0, 7), "hello x");
    auto r = platform::openRandomAccess(p, &error);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), 200006u);
    char buf[16];
    EXPECT_EQ(r->read(200000, 16, buf), 6);  // short read at the end
    EXPECT_EQ(r->read(300000, 16, buf), 0);

    ASSERT_TRUE(platform::writeFileAtomic(dir.str() + "/CURRENT", "MANIFEST-000002\n", &error)) << error;
    ASSERT_TRUE(platform::writeFileAtomic(dir.str() + "/CURRENT", "MANIFEST-000007\n", &error)) << error;
    ASSERT_TRUE(platform::readWholeFile(dir.str() + "/CURRENT", &contents, &error));
    EXPECT_EQ(contents, "MANIFEST-000007\n");
    std::vector<std::string> names;
    ASSERT_TRUE(platform::listDirectory(dir.str(), &names, &error));
    EXPECT_EQ(names.size(), 2u);  // f and CURRENT, no temporary left behind
    EXPECT_FALSE(platform::openRandomAccess(dir.str() + "/none", &error));
    EXPECT_FALSE(error.empty());
}

// A failure's kind is what callers decide by, so it must be the failing call's
// own: noted whether or not the caller asked for the words, and kept through the
// clean-up calls that follow it.
TEST(Platform, AFailureKeepsItsKind) {
    TempDir dir;
    const std::string file = dir.str() + "/f";
    ASSERT_TRUE(platform::writeFileAtomic(file, "x", nullptr));
    struct Case {
        const char* what;
        std::function<bool()> fails;
        platform::ErrorKind kind;
    };
    const std::vector<Case> cases = {
        {"a file in a missing folder", [&] { return !platform::openWritable(dir.str() + "/no/f", true, nullptr); },
         platform::ErrorKind::NotFound},
        {"a new file over an old one",
         [&] {
             bool exists = false;
             return !platform::createNewFile(file, &exists, nullptr);
         },
         platform::ErrorKind::Exists},
        {"a full device, found at the flush, kept through the close",
         [&] {
             auto w = platform::openWritable("/dev/full", false, nullptr);
             if (!w || !w->append("data", 4) || w->flush()) return false;
             w->close();  // the descriptor goes; the kind stays the flush's
             return platform::fileExists(file);
         },
         platform::ErrorKind::DiskFull},
    };
    for (const Case& c : cases) {
        // A failure of another kind just before, which the case must replace.
        bool exists = false;
        if (c.kind == platform::ErrorKind::NotFound)
            ASSERT_FALSE(platform::createNewFile(file, &exists, nullptr));
        else
            ASSERT_FALSE(platform::removeFile(dir.str() + "/missing", nullptr));
        ASSERT_NE(platform::lastErrorKind(), c.kind);
        EXPECT_TRUE(c.fails()) << c.what;
        EXPECT_EQ(platform::lastErrorKind(), c.kind) << c.what;
    }
}

#ifdef __linux__
// A process limited to some cores (taskset, a container's cpuset) must size its
// thread pools to those, not to the machine.
TEST(Platform, UsableCoresFollowTheAffinityMask) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    std::vector<int> allowed;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &all)) allowed.push_back(c);
    EXPECT_EQ(platform::usableCores(), allowed.size());
    for (size_t want : {size_t(1), size_t(2)}) {
        if (want > allowed.size()) continue;
        cpu_set_t some;
        CPU_ZERO(&some);
        for (size_t i = 0; i < want; ++i) CPU_SET(allowed[allowed.size() - 1 - i], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof(some), &some), 0);
        EXPECT_EQ(platform::usableCores(), want);
        ASSERT_EQ(sched_setaffinity(0, sizeof(all), &all), 0);
    }
}
#endif

// A folder opened to write in is the folder that was checked: a link at its name
// is never followed, a folder put in its place is refused by identity, and what
// is written lands in the folder opened even when its name moves meanwhile.
TEST(Platform, AnOutputFolderIsTheOneThatWasChecked) {
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path real = dir.path() / "real", other = dir.path() / "other", link = dir.path() / "link";
    fs::create_directories(real / "sub");
    fs::create_directories(other);
    fs::create_directory_symlink(other, link);
    platform::FileIdentity realId, otherId;
    ASSERT_TRUE(platform::fileIdentity(real.string(), &realId, nullptr));
    ASSERT_TRUE(platform::fileIdentity(other.string(), &otherId, nullptr));
    std::string error;
    const struct {
        fs::path path;
        const platform::FileIdentity* expected;
        bool opens;
    } cases[] = {
        {real, &realId, true},     {real, nullptr, true},      {link, nullptr, false},
        {link, &otherId, false},   {other, &realId, false},    {dir.path() / "missing", nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::openOutputFolder(c.path.string(), c.expected, &error) != nullptr, c.opens) << c.path;

    std::unique_ptr<platform::OutputFolder> folder = platform::openOutputFolder(real.string(), &realId, &error);
    ASSERT_TRUE(folder) << error;
    // The folder moves away after the open: the file still lands inside it.
    fs::rename(real, dir.path() / "moved");
    fs::create_directory_symlink(other, real);
    ASSERT_TRUE(platform::writeFileAtomicIn(*folder, "out.txt", "hello", &error, ".partial")) << error;
    EXPECT_TRUE(fs::exists(dir.path() / "moved" / "out.txt"));
    EXPECT_TRUE(fs::is_empty(other));
    // Names are single names inside the folder.
    for (const char* bad : {"", ".", "..", "sub/x", "../x"}) {
        bool exists = false;
        EXPECT_FALSE(folder->createNew(bad, &exists, &error)) << bad;
    }
    // Its ancestors are found by handle: the temporary folder is among them.
    platform::FileIdentity top;
    ASSERT_TRUE(platform::fileIdentity(dir.path().string(), &top, nullptr));
    std::vector<platform::FileIdentity> above;
    ASSERT_TRUE(folder->ancestors(&above, &error)) << error;
    ASSERT_FALSE(above.empty());
    EXPECT_EQ(above.front(), top);
    platform::FileIdentity root;
    ASSERT_TRUE(platform::fileIdentity("/", &root, nullptr));
    EXPECT_EQ(above.back(), root);
}

// A leftover at a temporary's name is replaced only when it is a plain file of
// one name that begins as the file written there does; anything else stays.
TEST(Platform, ATemporaryReplacesOnlyOurLeftover) {
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path d = dir.path() / "d";
    fs::create_directories(d);
    std::ofstream(dir.path() / "precious") << "precious";
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool replaced;
    } cases[] = {
        {"our leftover", [](const fs::path& p) { std::ofstream(p) << "{\"sig\": 1, half"; }, true},
        {"the start of ours", [](const fs::path& p) { std::ofstream(p) << "{\"s"; }, true},
        {"a user's file", [](const fs::path& p) { std::ofstream(p) << "notes"; }, false},
        {"a hard link", [&](const fs::path& p) { fs::create_hard_link(dir.path() / "precious", p); }, false},
        {"a link", [&](const fs::path& p) { fs::create_symlink(dir.path() / "precious", p); }, false},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, false},
        {"another user's", [](const fs::path& p) {
             std::ofstream(p) << "{\"sig\": 1, half";
             if (::chown(p.c_str(), 65534, 65534) != 0) fs::remove(p);  // not root: nothing to try
         }, false},
    };
    for (const auto& c : cases) {
        fs::remove_all(d);
        fs::create_directories(d);
        c.make(d / "f.json.partial");
        if (!fs::exists(fs::symlink_status(d / "f.json.partial"))) continue;
        std::unique_ptr<platform::OutputFolder> folder = platform::openOutputFolder(d.string(), nullptr, nullptr);
        ASSERT_TRUE(folder);
        std::string error;
        EXPECT_EQ(platform::writeFileAtomicIn(*folder, "f.json", "{\"sig\": 2}", &error, ".partial", "{\"sig\""),
                  c.replaced)
            << c.what << ": " << error;
        EXPECT_EQ(fs::exists(d / "f.json"), c.replaced) << c.what;
        std::ifstream in(dir.path() / "precious");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious") << c.what;
    }
}

// An installed window program finds its files from these. The XDG rules take a
// variable only when it holds an absolute path; a relative one (or none) means
// the default under the home folder.
TEST(Platform, UserFoldersFollowTheXdgRules) {
    struct Case {
        const char* variable;
        const char* value;  // nullptr: unset
        std::string platform::UserFolders::*field;
        std::string expected;  // "~" stands for $HOME
    };
    const std::vector<Case> cases = {
        {"XDG_CONFIG_HOME", "/x/config", &platform::UserFolders::config, "/x/config"},
        {"XDG_CONFIG_HOME", "relative/config", &platform::UserFolders::config, "~/.config"},
        {"XDG_CONFIG_HOME", nullptr, &platform::UserFolders::config, "~/.config"},
        {"XDG_DATA_HOME", "/x/data", &platform::UserFolders::data, "/x/data"},
        {"XDG_DATA_HOME", "", &platform::UserFolders::data, "~/.local/share"},
        {"XDG_CACHE_HOME", nullptr, &platform::UserFolders::cache, "~/.cache"},
        {"XDG_STATE_HOME", "/x/state", &platform::UserFolders::state, "/x/state"},
        {"XDG_STATE_HOME", nullptr, &platform::UserFolders::state, "~/.local/state"},
    };
    const std::string home = "/home/someone";
    const char* oldHome = std::getenv("HOME");
    const std::string keptHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    for (const Case& c : cases) {
        const char* old = std::getenv(c.variable);
        const std::string kept = old ? old : "";
        if (c.value) ::setenv(c.variable, c.value, 1);
        else ::unsetenv(c.variable);
        std::string expected = c.expected;
        if (expected[0] == '~') expected = home + expected.substr(1);
        EXPECT_EQ(platform::userFolders().*c.field, expected) << c.variable << "=" << (c.value ? c.value : "(unset)");
        if (old) ::setenv(c.variable, kept.c_str(), 1);
        else ::unsetenv(c.variable);
    }
    if (oldHome) ::setenv("HOME", keptHome.c_str(), 1);
    else ::unsetenv("HOME");
}

// The installed program's read-only files are found from here.
TEST(Platform, ExecutablePathIsThisProgram) {
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    ASSERT_GT(n, 0);
    EXPECT_EQ(platform::executablePath(), std::string(buf, static_cast<size_t>(n)));
}
