// The crash-image recorder itself: what it says a power cut leaves must be what
// a file system promises, no more (or the power-loss tests would pass on luck)
// and no less (or they would fail on writes that are in fact safe).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "platform/crash_images.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::CrashImages;

// Leaves the folder unsynced whatever the flag, so a new file's name is not yet durable. A failed
// ASSERT returns from this helper only: the test is marked failed and the caller's next step still
// runs.
void put(const std::string& path, const std::string& bytes, bool sync) {
    std::string error;
    auto f = platform::openWritable(path, true, &error);
    ASSERT_TRUE(f) << error;
    ASSERT_TRUE(f->append(bytes.data(), bytes.size()));
    // After flush() alone the bytes show in the kept image but not in the synced one.
    ASSERT_TRUE(sync ? f->sync() : f->flush());
    ASSERT_TRUE(f->close());
}

void syncDir(const std::string& dir) {
    std::string error;
    ASSERT_TRUE(platform::syncDirectory(dir, &error)) << error;
}

// "name=bytes" of every file, "name/" of every folder, in name order.
std::string listing(const fs::path& root) {
    // Directory iteration has no set order, so the map sorts the names to make the result
    // comparable with a fixed string.
    std::map<std::string, std::string> items;
    // The iterator does not descend through directory links, so a link to "d" lists as "link/"
    // without the files behind it.
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string rel = e.path().lexically_relative(root).generic_string();
        std::string bytes, ignored;
        if (e.is_directory()) items[rel + "/"] = "";
        else platform::readWholeFile(e.path().string(), &bytes, &ignored), items[rel] = "=" + bytes;
    }
    std::string out;
    for (const auto& [k, v] : items) out += (out.empty() ? "" : " ") + k + v;
    return out;
}

// The three expected strings are in the form listing() returns, so an empty file reads "b=".
struct Case {
    const char* name;
    // Runs below root, which starts as "a" (holding "old") and a folder "d".
    std::function<void(const std::string& root)> steps;
    const char* synced;  // the image with unsynced data dropped
    const char* kept;    // the image with it kept
    const char* names;   // every name as it stands, data as synced
};

const Case kCases[] = {
    {"an unsynced append is lost, or kept",
     [](const std::string& r) {
         std::string e;
         // Opened without truncation, so "old" stays and the append makes "oldnew".
         auto f = platform::openWritable(r + "/a", false, &e);
         f->append("new", 3);
         f->flush();
     },
     "a=old d/", "a=oldnew d/", "a=old d/"},
    {"a synced file without a folder sync has no name",
     [](const std::string& r) { put(r + "/b", "bee", true); }, "a=old d/", "a=old d/", "a=old b=bee d/"},
    {"a folder sync gives it its name",
     [](const std::string& r) {
         put(r + "/b", "bee", true);
         syncDir(r);
     },
     "a=old b=bee d/", "a=old b=bee d/", "a=old b=bee d/"},
    {"a name made durable before the data is an empty file",
     [](const std::string& r) {
         put(r + "/b", "bee", false);
         syncDir(r);
     },
     "a=old b= d/", "a=old b=bee d/", "a=old b= d/"},
    {"a rename is undone until its folder is synced",
     [](const std::string& r) {
         std::string e;
         put(r + "/t", "new", true);
         // Neither half of the rename is durable yet: "a" is still the old file, and "t" never had
         // a durable name, so it is absent too.
         platform::renameReplace(r + "/t", r + "/a", &e);
     },
     "a=old d/", "a=old d/", "a=new d/"},
    {"a rename over a synced file, folder synced",
     [](const std::string& r) {
         std::string e;
         put(r + "/t", "new", true);
         platform::renameReplace(r + "/t", r + "/a", &e);
         syncDir(r);
     },
     "a=new d/", "a=new d/", "a=new d/"},
    {"a rename before the data sync keeps the name, not the bytes",
     [](const std::string& r) {
         std::string e;
         // The folder sync below makes the new name durable while its bytes are not, so "a" ends
         // up empty and "old" is lost as well.
         put(r + "/t", "new", false);
         platform::renameReplace(r + "/t", r + "/a", &e);
         syncDir(r);
     },
     "a= d/", "a=new d/", "a= d/"},
    {"a deletion is undone until its folder is synced, with the old bytes",
     [](const std::string& r) {
         std::string e;
         // The old bytes must come back in the image although the file is gone from the disk by
         // the time the image is written.
         platform::removeFile(r + "/a", &e);
         put(r + "/c", "cee", true);  // may get the deleted file's number
     },
     "a=old d/", "a=old d/", "c=cee d/"},
    {"a sync of the parent is not a sync of a folder inside it",
     [](const std::string& r) {
         put(r + "/d/x", "ex", true);
         // The name "x" belongs to "d", which stays unsynced, so even synced bytes cannot be
         // reached.
         syncDir(r);
     },
     "a=old d/", "a=old d/", "a=old d/ d/x=ex"},
    {"a new folder needs its parent synced, and its files it",
     [](const std::string& r) {
         std::string e;
         platform::createDirectory(r + "/n", &e);
         put(r + "/n/x", "ex", true);
         // "x" is durable inside "n", but the name "n" in its parent is not, so the whole folder
         // is missing.
         syncDir(r + "/n");
     },
     "a=old d/", "a=old d/", "a=old d/ n/ n/x=ex"},
    {"a folder reached through a link is synced where it is",
     [](const std::string& r) {
         fs::create_directory_symlink("d", r + "/link");
         put(r + "/link/x", "ex", true);
         // This syncs "d" itself, so "d/x" survives; the link's own name is in the root, which is
         // not synced, so the link does not.
         syncDir(r + "/link");
     },
     "a=old d/ d/x=ex", "a=old d/ d/x=ex", "a=old d/ d/x=ex link/"},
    {"a link comes back as the link",
     [](const std::string& r) {
         fs::create_directory_symlink("d", r + "/link");
         syncDir(r);
     },
     "a=old d/ link/", "a=old d/ link/", "a=old d/ link/"},
};

class CrashImage : public testing::TestWithParam<Case> {};

TEST_P(CrashImage, HoldsWhatTheDiskPromises) {
    const Case& c = GetParam();
    testsupport::TempDir dir;
    const fs::path root = dir.path() / "disk";
    fs::create_directories(root / "d");
    put((root / "a").string(), "old", true);
    // Recording starts after the setup, so "a" and "d" count as already on disk though their
    // folder was never synced.
    CrashImages images(root.string());
    c.steps(root.string());
    // A point shows the disk before its call, so the state after the last step needs this extra
    // one. It also keeps points() - 1 from wrapping when the steps record nothing.
    images.mark("end");
    images.stop();
    const size_t last = images.points() - 1;
    const std::tuple<CrashImages::Data, const char*, const char*> kinds[] = {
        {CrashImages::Data::Synced, c.synced, "synced"},
        {CrashImages::Data::Kept, c.kept, "kept"},
        {CrashImages::Data::NamesKept, c.names, "names"}};
    for (const auto& [data, want, kind] : kinds) {
        // Images go beside the recorded root, each in its own folder, so they mix neither with it
        // nor with one another.
        const fs::path out = dir.path() / kind;
        std::string error;
        ASSERT_TRUE(images.write(last, data, out.string(), &error)) << error;
        EXPECT_EQ(listing(out), want) << kind;
    }
}

// Each point is the disk just before its call: before a rename nothing of it
// shows, even once a later folder sync has made it durable.
TEST(CrashImage, EachPointIsTheDiskBeforeItsCall) {
    testsupport::TempDir dir;
    const fs::path root = dir.path() / "disk";
    fs::create_directories(root);
    CrashImages images(root.string());
    std::string e;
    put((root / "t").string(), "new", true);
    platform::renameReplace((root / "t").string(), (root / "a").string(), &e);
    syncDir(root.string());
    images.mark("end");
    images.stop();
    ASSERT_EQ(images.points(), 4u);
    EXPECT_EQ(images.what(0), "sync t");
    EXPECT_EQ(images.what(1), "rename t to a");
    EXPECT_EQ(images.what(2), "folder sync .");
    // At point 2 the rename has run but its folder sync has not, so the image is still empty; only
    // the end mark shows "a".
    const char* want[] = {"", "", "", "a=new"};
    for (size_t i = 0; i < 4; ++i) {
        const fs::path out = dir.path() / ("p" + std::to_string(i));
        ASSERT_TRUE(images.write(i, CrashImages::Data::Kept, out.string(), &e)) << e;
        EXPECT_EQ(listing(out), want[i]) << images.what(i);
    }
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in Case's namespace;
// otherwise a case prints as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Cases, CrashImage, testing::ValuesIn(kCases), [](const testing::TestParamInfo<Case>& info) {
    std::string name;
    // Test names may not hold spaces or punctuation, so "a link comes back as the link" becomes
    // "alinkcomesbackasthelink". Case names must still differ once stripped, as duplicates are
    // refused.
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

}  // namespace
