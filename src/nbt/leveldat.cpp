#include "nbt/leveldat.h"

#include <cstdint>

#include "nbt/nbt.h"
#include "platform/platform.h"

namespace {

constexpr size_t kHeaderSize = 8;

}  // namespace

bool writeLevelNameFile(const std::string& folder, const std::string& name) {
    // Always UTF-8 with a bare line feed: the game reads the bytes, not a locale's
    // codepage, and a non-ASCII name written any other way shows up garbled.
    std::string error;
    return platform::writeFileAtomic(folder + "/levelname.txt", name + "\n", &error);
}

bool renameLevelDat(const std::string& folder, const std::string& name) {
    const std::string path = folder + "/level.dat";
    std::string bytes, error;
    if (!platform::readWholeFile(path, &bytes, &error)) return false;
    if (bytes.size() <= kHeaderSize) return false;
    if (name.size() > 0xFFFF) return false;  // the tag's length field is 16 bits

    NbtTag document;
    readDocument(bytes, static_cast<int32_t>(kHeaderSize), document);
    // Editing bytes we could not fully read could cut into tags we never saw.
    if (document.incomplete) return false;

    // Only a named string tag can be swapped for a freshly encoded one: a list
    // element carries no header of its own, and a compound's size leaves out its
    // end byte, so replacing either would break the structure around it.
    const NbtTag* target = nullptr;
    for (const auto& entry : document.records) {
        const NbtTag& r = entry.second;
        if (r.name == "LevelName" && r.typeName == "String" && r.startPos < r.payloadPos) target = &r;
    }
    if (!target) return false;

    const size_t oldBodySize = bytes.size() - kHeaderSize;
    bytes.replace(static_cast<size_t>(target->startPos), static_cast<size_t>(target->totalSize),
                  encodeStringTag("LevelName", name));
    const size_t newBodySize = bytes.size() - kHeaderSize;
    // The game trusts the header's body length; a stale one can make it misread the file.
    if (newBodySize != oldBodySize)
        bytes.replace(4, 4, encodeInt32LE(static_cast<int32_t>(newBodySize)));

    return platform::writeFileAtomic(path, bytes, &error);
}
