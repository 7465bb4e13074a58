// tessellon-mkworld OUTDIR [--size small|large|BYTES] [--seed N] [--name TEXT] [--layout leveled|game]
//                   [--format current|pocket]
// Writes a new, realistic world folder for demos, tests and benchmarks.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "worldgen.h"

namespace {

// Returns the exit code as well as printing, so a failed argument check can end with return
// usage(). The value 2 marks a bad command line, while main returns 1 when generation itself
// fails.
int usage() {
    std::fprintf(stderr,
                 "usage: tessellon-mkworld OUTDIR [--size small|large|BYTES] [--seed N] [--name TEXT]\n"
                 "                         [--layout leveled|game] [--format current|pocket]\n"
                 "  small: a demo of a few MB (\"Demo World\"); large: gigabytes for benchmarks;\n"
                 "  BYTES: keys + values before compression, with an optional K, M or G suffix.\n"
                 "  leveled (default): tables as a stock engine compacting as it writes leaves them;\n"
                 "  game: a compacted base, several level-0 tables saved later and a log tail.\n"
                 "  current (default): chunks as 1.21 stores them; pocket: as Pocket Edition did\n"
                 "  before 1.0 (whole-chunk terrain, actors inside the chunk, numeric ids).\n");
    return 2;
}

// Accepts the two size names or a decimal count with one optional suffix letter. "64M" gives 64 *
// 1048576 = 67108864. strtoull leaves end at the first character it can't use, so "64MB" leaves
// "MB" and is refused.
bool parseSize(const std::string& text, uint64_t* bytes) {
    if (text == "small") { *bytes = mkworld::kSmallBytes; return true; }
    if (text == "large") { *bytes = mkworld::kLargeBytes; return true; }
    char* end = nullptr;
    const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
    // No digits were consumed, as with an empty string or a bare "M".
    if (end == text.c_str()) return false;
    uint64_t scale = 1;
    const std::string suffix(end);
    if (suffix == "K" || suffix == "k") scale = 1ull << 10;
    else if (suffix == "M" || suffix == "m") scale = 1ull << 20;
    else if (suffix == "G" || suffix == "g") scale = 1ull << 30;
    else if (!suffix.empty()) return false;
    *bytes = n * scale;
    // Zero is refused after *bytes has been written, so a caller must not use the value when this
    // returns false.
    return *bytes > 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir, name;
    uint64_t bytes = mkworld::kSmallBytes, seed = 1;
    mkworld::Layout layout = mkworld::Layout::Leveled;
    mkworld::ChunkFormat format = mkworld::ChunkFormat::Current;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without a value, fails this test and then the next one because it
        // starts with '-', so it ends in the usage text.
        if ((arg == "--size" || arg == "--seed" || arg == "--name" || arg == "--layout" || arg == "--format") &&
            i + 1 < argc) {
            // Advancing i here consumes the value, which lets a name begin with '-' without being
            // read as an option.
            const std::string value = argv[++i];
            if (arg == "--format") {
                if (value == "pocket") format = mkworld::ChunkFormat::Pocket;
                else if (value != "current") return usage();
            } else if (arg == "--layout") {
                if (value == "game") layout = mkworld::Layout::Game;
                else if (value != "leveled") return usage();
            } else if (arg == "--size") {
                if (!parseSize(value, &bytes)) return usage();
            } else if (arg == "--seed") {
                char* end = nullptr;
                seed = std::strtoull(value.c_str(), &end, 10);
                // Refuses both a value with no digits and one with trailing text, such as "12x".
                if (end == value.c_str() || *end) return usage();
            } else {
                name = value;
            }
        } else if (!arg.empty() && arg[0] != '-' && outDir.empty()) {
            // A second positional argument can't get here, because outDir is no longer empty; it
            // falls through to usage().
            outDir = arg;
        } else {
            return usage();
        }
    }
    if (outDir.empty()) return usage();

    // An empty name is passed on as it is, and planWorld then picks a default.
    const mkworld::WorldPlan plan = mkworld::planWorld(bytes, seed, name, format);
    std::fprintf(stderr, "%s: \"%s\", %llu chunks, target %.1f MiB\n", outDir.c_str(), plan.name.c_str(),
                 static_cast<unsigned long long>(plan.chunkCount()), double(bytes) / (1 << 20));
    uint64_t lastReport = 0;
    auto progress = [&](uint64_t written, uint64_t target) {
        // generateWorld calls this after each successful batch of its main pass. A line is printed
        // once at least 256 MiB have been added since the last report, so a small world prints
        // none.
        if (written - lastReport < (256ull << 20)) return;
        lastReport = written;
        std::fprintf(stderr, "  %.0f of about %.0f MiB\n", double(written) / (1 << 20), double(target) / (1 << 20));
    };
    std::string error;
    mkworld::GenerateStats stats;
    if (!mkworld::generateWorld(outDir, plan, &error, &stats, progress, layout)) {
        std::fprintf(stderr, "tessellon-mkworld: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %llu keys, %.1f MiB of keys and values, %llu chunks, %llu sub-chunks, %llu actors\n",
                outDir.c_str(), static_cast<unsigned long long>(stats.keys), double(stats.bytes) / (1 << 20),
                static_cast<unsigned long long>(stats.chunks), static_cast<unsigned long long>(stats.subchunks),
                static_cast<unsigned long long>(stats.actors));
    return 0;
}
