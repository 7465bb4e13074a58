#pragma once
// Keep areas in a file of their own: a small, versioned JSON document that the
// window saves per world and that tessellon-trim --keep reads.
//
//   {
//     "format": "tessellon-keep-areas",
//     "version": 1,
//     "overworld": {
//       "margin": 2,
//       "areas": [
//         {"name": "Base", "shape": "rectangle", "x1": -100, "z1": -80, "x2": 250, "z2": 40},
//         {"name": "Spawn", "shape": "circle", "x": 0, "z": 0, "radius": 128}
//       ]
//     },
//     "nether": {"margin": 0, "areas": []}
//   }
//
// A dimension left out keeps nothing extra. Coordinates are blocks.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/keep_areas.h"
#include "engine/prune_values.h"

struct areasFile {
    bool present[3] = {false, false, false};  // the dimension appears in the file
    std::vector<keepArea> areas[3];            // Overworld, Nether, The End
    int32_t margin[3] = {0, 0, 0};
    // The world folder the areas were kept for ("world", written after
    // "version" when set): the window's own per-world files name it, so that a
    // file left for another folder is never taken for this one. Empty: any world.
    std::string world;
};

// Parses and checks a document; false with *error set (one sentence) when it is
// not valid JSON, not of this format or version, or holds an unusable area.
bool parseAreasJson(const std::string& text, areasFile* out, std::string* error);

// The document for these areas, with the members above in that order.
std::string areasJson(const areasFile& file);

// One keep area as every document that lists areas writes it:
// {"name", "shape": "rectangle", "x1", "z1", "x2", "z2"} or
// {"name", "shape": "circle", "x", "z", "radius"}.
nlohmann::ordered_json keepAreaJson(const keepArea& area);

// A document as the files hold it: members in their order, two-space indents, an
// object of plain values (a keep area, a set of counts) on one line, a final line
// feed. A byte that is not UTF-8 (a world folder named in another code page)
// becomes U+FFFD, so every JSON reader takes the text.
std::string jsonText(const nlohmann::ordered_json& document);

// Sets document[key] to a path. A path that is not UTF-8 reads as U+FFFD
// there, which leads nowhere, so its bytes also go to key + "Bytes": the path
// with a backslash doubled and each byte outside valid UTF-8 as \xHH, which
// gives the path back byte for byte. A UTF-8 path gets no such member.
void setPathMember(nlohmann::ordered_json& document, const std::string& key, const std::string& path);

// The largest keep-areas file read.
constexpr uint64_t kMaxAreasFileBytes = 16u << 20;

// Reads a regular file (UTF-8 path) of at most kMaxAreasFileBytes and parses it.
bool loadAreasFile(const std::string& path, areasFile* out, std::string* error);

// A keep-areas file merged into a request: each dimension the file names takes
// its areas and margin, and one whose rectangle was not given (named[d] false)
// keeps only those areas.
void mergeAreasFile(const areasFile& file, const bool (&named)[3], pruneValues& values);
