#include "preview/worldspawn.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "nbt/nbt.h"

std::optional<worldSpawn> readWorldSpawn(const std::string& folder) {
    namespace fs = std::filesystem;
    std::ifstream in(fs::u8path(folder) / "level.dat", std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() <= 8) return std::nullopt;
    NbtTag document;
    readDocument(bytes, 8, document);
    // The root compound is the first record; the spawn is among its own tags, not
    // inside a nested compound that happens to use the same names.
    const auto root = document.records.find(1);
    if (root == document.records.end() || root->second.kind != "Compound") return std::nullopt;
    std::optional<int32_t> x, z;
    for (const auto& [index, tag] : document.records) {
        if (tag.parentIndex != 1 || tag.typeName != "Int") continue;
        if (tag.name == "SpawnX") x = tag.intValue;
        if (tag.name == "SpawnZ") z = tag.intValue;
    }
    if (!x || !z) return std::nullopt;
    return worldSpawn{*x, *z};
}
