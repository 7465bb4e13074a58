#include "nbt/leveldat.h"

#include <cstdint>
#include <utility>

#include "nbt/nbt.h"
#include "platform/platform.h"

namespace {

constexpr size_t kHeaderSize = 8;
// Far above any real file (a level.dat is a few KiB, a name at most 64 KiB), low
// enough that a stray huge file is refused instead of read into memory.
constexpr uint64_t kMaxLevelDatBytes = 16u << 20;
constexpr uint64_t kMaxLevelNameBytes = 1u << 20;

bool readBounded(const std::string& path, uint64_t limit, std::string* bytes) {
    uint64_t size = 0;
    std::string error;
    if (!platform::fileSize(path, &size, &error) || size > limit) return false;
    return platform::readWholeFile(path, bytes, &error) && bytes->size() <= limit;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

}  // namespace

std::optional<std::string> readLevelName(const std::string& folder) {
    std::string text;
    if (!readBounded(folder + "/levelname.txt", kMaxLevelNameBytes, &text)) return std::nullopt;
    size_t begin = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a mark some editors add
    size_t end = text.find_first_of("\r\n", begin);
    if (end == std::string::npos) end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::string worldDisplayName(const std::string& folder) {
    const std::optional<std::string> name = readLevelName(folder);
    if (name && !name->empty()) return *name;
    return worldFolderName(folder);
}

WorldFolderPath splitWorldFolder(const std::string& folder) {
    std::string dir = folder;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    const size_t slash = dir.rfind('/');
    // A bare folder name lives in the working folder, not in "/".
    if (slash == std::string::npos) return {".", dir};
    return {dir.substr(0, slash), dir.substr(slash + 1)};
}

std::string worldFolderName(const std::string& folder) { return splitWorldFolder(folder).name; }

bool writeLevelNameFile(const std::string& folder, const std::string& name) {
    // Always UTF-8 with a bare line feed: the game reads the bytes, not a locale's
    // codepage, and a non-ASCII name written any other way shows up garbled.
    std::string error;
    return platform::writeFileAtomic(folder + "/levelname.txt", name + "\n", &error);
}

bool readLevelDat(const std::string& folder, LevelDat* out) {
    LevelDat read;
    if (!readBounded(folder + "/level.dat", kMaxLevelDatBytes, &read.bytes)) return false;
    if (read.bytes.size() <= kHeaderSize) return false;
    readDocument(read.bytes, static_cast<int32_t>(kHeaderSize), read.document);
    if (read.document.incomplete) return false;
    *out = std::move(read);
    return true;
}

std::optional<worldSpawn> readWorldSpawn(const std::string& folder) {
    LevelDat level;
    if (!readLevelDat(folder, &level)) return std::nullopt;
    const NbtTag* root = nbtRootCompound(level.document);
    if (!root) return std::nullopt;
    const NbtTag* x = nbtChild(level.document, root->index, "SpawnX", NbtType::Int);
    const NbtTag* z = nbtChild(level.document, root->index, "SpawnZ", NbtType::Int);
    if (!x || !z) return std::nullopt;
    return worldSpawn{x->intValue, z->intValue};
}

bool renameLevelDat(const std::string& folder, const std::string& name) {
    if (name.size() > 0xFFFF) return false;  // the tag's length field is 16 bits
    // Editing bytes we could not fully read could cut into tags we never saw.
    LevelDat level;
    if (!readLevelDat(folder, &level)) return false;
    std::string& bytes = level.bytes;
    const NbtTag& document = level.document;

    // Only a named string tag can be swapped for a freshly encoded one: a list
    // element carries no header of its own, and a compound's size leaves out its
    // end byte, so replacing either would break the structure around it.
    const NbtTag* target = nullptr;
    for (const auto& entry : document.records) {
        const NbtTag& r = entry.second;
        if (r.name == "LevelName" && r.type == NbtType::String && r.startPos < r.payloadPos) target = &r;
    }
    if (!target) return false;

    const size_t oldBodySize = bytes.size() - kHeaderSize;
    bytes.replace(static_cast<size_t>(target->startPos), static_cast<size_t>(target->totalSize),
                  encodeStringTag("LevelName", name));
    const size_t newBodySize = bytes.size() - kHeaderSize;
    // The game trusts the header's body length; a stale one can make it misread the file.
    if (newBodySize != oldBodySize)
        bytes.replace(4, 4, encodeInt32LE(static_cast<int32_t>(newBodySize)));

    std::string error;
    return platform::writeFileAtomic(folder + "/level.dat", bytes, &error);
}

bool readWorldSeed(const std::string& worldDir, int64_t* seed) {
    LevelDat level;
    if (!readLevelDat(worldDir, &level)) return false;
    const NbtTag* root = nbtRootCompound(level.document);
    const NbtTag* found = root ? nbtChild(level.document, root->index, "RandomSeed", NbtType::Long) : nullptr;
    if (!found) return false;
    *seed = found->longValue;
    return true;
}
