/*
 * Builds the paths of database files from a folder and a number, and reads kind and number back
 * from a bare name. The builders only format strings and never touch the disk. Parsing tries the
 * fixed names first, then the manifest prefix, then digits followed by a known suffix, and the
 * whole name has to match.
 */
#include "db/filename.h"

#include <cstdio>

namespace leveldb {

namespace {

// Six digits is a minimum width, not a limit: 7 gives "/000007.ldb", and 1234567 keeps its seven
// digits.
std::string numbered(const std::string& dbname, uint64_t number, const char* suffix) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "/%06llu.%s", static_cast<unsigned long long>(number), suffix);
    return dbname + buf;
}

// Reads a run of decimal digits from the front of s; false on no digits or overflow.
bool takeNumber(std::string* s, uint64_t* value) {
    uint64_t v = 0;
    size_t i = 0;
    for (; i < s->size() && (*s)[i] >= '0' && (*s)[i] <= '9'; ++i) {
        const unsigned d = static_cast<unsigned>((*s)[i] - '0');
        // Tests before multiplying, so v never wraps. With v at 1844674407370955161, a next digit
        // of 5 gives exactly UINT64_MAX and passes, while 6 is refused.
        if (v > (UINT64_MAX - d) / 10) return false;
        v = v * 10 + d;
    }
    if (i == 0) return false;
    s->erase(0, i);
    *value = v;
    return true;
}

}  // namespace

std::string LogFileName(const std::string& dbname, uint64_t number) { return numbered(dbname, number, "log"); }
std::string TableFileName(const std::string& dbname, uint64_t number) { return numbered(dbname, number, "ldb"); }
std::string SstTableFileName(const std::string& dbname, uint64_t number) { return numbered(dbname, number, "sst"); }
std::string TempFileName(const std::string& dbname, uint64_t number) { return numbered(dbname, number, "dbtmp"); }

std::string DescriptorFileName(const std::string& dbname, uint64_t number) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "/MANIFEST-%06llu", static_cast<unsigned long long>(number));
    return dbname + buf;
}

std::string CurrentFileName(const std::string& dbname) { return dbname + "/CURRENT"; }
std::string LockFileName(const std::string& dbname) { return dbname + "/LOCK"; }

// The outputs are written only on success. "000012.sst" yields 12 and Table.
bool ParseFileName(const std::string& name, uint64_t* number, FileType* type) {
    if (name == "CURRENT") { *number = 0; *type = FileType::Current; return true; }
    if (name == "LOCK") { *number = 0; *type = FileType::Lock; return true; }
    if (name == "LOG" || name == "LOG.old") { *number = 0; *type = FileType::InfoLog; return true; }
    std::string rest = name;
    static const std::string kManifest = "MANIFEST-";
    if (rest.compare(0, kManifest.size(), kManifest) == 0) {
        rest.erase(0, kManifest.size());
        uint64_t n;
        // Nothing may follow the digits, so "MANIFEST-5x" is refused.
        if (!takeNumber(&rest, &n) || !rest.empty()) return false;
        *number = n;
        *type = FileType::Manifest;
        return true;
    }
    uint64_t n;
    if (!takeNumber(&rest, &n)) return false;
    FileType t;
    if (rest == ".log") t = FileType::Log;
    else if (rest == ".ldb" || rest == ".sst") t = FileType::Table;
    else if (rest == ".dbtmp") t = FileType::Temp;
    else return false;
    *number = n;
    *type = t;
    return true;
}

}  // namespace leveldb
