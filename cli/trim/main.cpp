// tessellon-trim: the same trim as the window, for servers and scripts.
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#include <shellapi.h>
// The Windows runtime spells these two POSIX calls with a leading underscore; mapping the names
// lets stderrShowsProgress use one spelling on both systems.
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

#include "engine/areas_file.h"
#include "engine/backup.h"
#include "engine/world_areas.h"
#include "terrain/evidence.h"
#include "dbcheck.h"
#include "mcworld.h"
#include "report.h"
#include "leveldb/db.h"
#include "engine/prune_scan.h"
#include "engine/run_messages.h"
#include "engine/trim_world.h"
#include "engine/world_options.h"
#include "engine/output_paths.h"
#include "engine/scratch_files.h"
#include "engine/prune_values.h"
#include "engine/previewscan.h"
#include "engine/trim_summary.h"
#include "engine/world_locations.h"
#include "platform/platform.h"

namespace {

// Scripts branch on these numbers and kUsage lists them, so a changed value needs a change in that
// text too. kExitUsage covers more than bad options: a bad areas file, a refused output name, a
// log file that cannot be opened and an archive the unpacker refuses all end with it.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitCannotOpen = 3;
constexpr int kExitDamaged = 4;

// The defaults in this text are typed by hand. The radius of 8 and the 65536 MB repeat the initial
// values in Args, and the number given for --min-blocks goes with terrain::kDefaultMinBlocks, so a
// change in either place needs one here.
const char* const kUsage =
    "usage: tessellon-trim WORLD [--overworld X1,Z1,X2,Z2] [--nether X1,Z1,X2,Z2] [--end X1,Z1,X2,Z2]\n"
    "                            [--keep FILE] [--keep-from-world KINDS] [--radius N] [--margin N]\n"
    "                            [--built-blocks FILE] [--min-blocks N]\n"
    "                            [--optimize [--optimize-level fast|default]] [--backup]\n"
    "                            [--dry-run] [--repair] [--log FILE]\n"
    "                            [--report FILE.json] [--out FILE.mcworld] [--quiet]\n"
    "       tessellon-trim --list\n"
    "\n"
    "Deletes the chunks, digests, entities and portal records of each named dimension\n"
    "that lie outside the given rectangle of block coordinates.\n"
    "  --overworld, --nether, --end  the safe area in blocks; naming a dimension trims it\n"
    "  --keep FILE  keep the areas of a keep-areas JSON file as well (see the README);\n"
    "               a dimension the file names is trimmed\n"
    "  --keep-from-world KINDS  also keep what the world records, for each trimmed\n"
    "               dimension: players,spawn,tickingareas,villages,portals,blockentities,\n"
    "               and the chunks holding what players left: built (blocks of the\n"
    "               built-block list), containers (used, holding items), signs (with\n"
    "               text), beds, frames (item frames, armor stands), pets (tamed,\n"
    "               named or leashed animals)\n"
    "  --built-blocks FILE  the blocks that count as built, one name a line\n"
    "               (default: the shipped data/built-blocks.txt)\n"
    "  --min-blocks N  built blocks a chunk needs to count as built (default 4)\n"
    "  --radius N   chunks kept around each player, the spawn and portals (default 8)\n"
    "  --margin N   chunks kept around every area of every trimmed dimension\n"
    "  --optimize   compact the database afterwards\n"
    "  --optimize-level fast|default  fast compresses up to 2.7 times as fast as\n"
    "               default (the level unless given) and stores 13-28% more bytes\n"
    "  --backup     copy the world to a numbered backup folder first\n"
    "  --dry-run    scan and report what would be deleted; change no file\n"
    "  --log FILE   also write the log to FILE\n"
    "  --repair     also remove what the game leaves behind: entity records that no\n"
    "               digest lists and digest ids without an entity record\n"
    "  --report FILE.json  write the result for scripts (written also on failure)\n"
    "  --out FILE.mcworld  pack the trimmed world into FILE; the WORLD given (a folder\n"
    "               or a .mcworld file, which then needs --out) is left unchanged\n"
    "  --quiet      no progress lines on stderr when it is not a terminal\n"
    "  --max-unpacked MB  refuse a .mcworld that unpacks to more (default 65536)\n"
    "  --verify     check the whole database after the trim (as tessellon-db check);\n"
    "               damage found fails the run with exit 4\n"
    "  --list       print the worlds in the game's world folders, newest first:\n"
    "               date, name and folder, separated by tabs\n"
    "Exit status: 0 success, 1 failure, 2 usage error, 3 the world cannot be opened,\n"
    "4 the world's database is damaged (nothing is changed; restore a backup).\n";

// What the command line asked for. An empty optional means the option was not given, which the
// "given twice" checks and the combination checks at the end of parseArgs depend on. The struct
// changes after parsing: main swaps the output names for their resolved paths or clears them, and
// runTrim points world at a scratch copy when there is one.
struct Args {
    std::string world;
    // Index 0 is the Overworld, 1 the Nether and 2 the End; the arrays of names, file areas and
    // evidence chunks are walked with the same index.
    std::optional<dimensionValues> dims[3];
    bool unsetArea[3] = {false, false, false};  // all four coordinates given as 0
    bool optimize = false;
    std::optional<OptimizeLevel> optimizeLevel;
    bool backup = false;
    bool dryRun = false;
    std::optional<std::string> logFile;
    std::optional<std::string> keepFile;
    unsigned worldKinds = 0;
    unsigned evidenceKinds = 0;  // bits 1 << terrain::evidenceKind
    std::optional<std::string> builtBlocksFile;
    std::optional<int64_t> minBlocks;
    // Counted in chunks here and multiplied by 16 to get blocks where the world is read.
    int64_t radiusChunks = 8;
    // Unset leaves the margins of the areas file in force; a given value, 0 included, replaces
    // them in each trimmed dimension.
    std::optional<int64_t> margin;
    bool repair = false;
    bool quiet = false;
    bool verify = false;
    uint64_t maxUnpackedMB = 65536;
    std::optional<std::string> reportFile;
    std::optional<std::string> outFile;
};

// Thrown by the argument parsers and by the keep-area steps. It does not derive from
// std::exception, so each place that may see it needs its own catch: main prints the message with
// the usage text, runTrim the message alone, and both end with kExitUsage.
struct UsageError {
    std::string message;
};

// A whole signed 64-bit decimal number, nothing before or after it.
bool parseInt64(const std::string& text, int64_t* out) {
    if (text.empty()) return false;
    size_t i = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') i = 1;
    // A lone "-" or "+" has no digits and is refused rather than read as 0.
    if (i == text.size()) return false;
    uint64_t magnitude = 0;
    // The negative range reaches one further than the positive one. Collecting the digits unsigned
    // lets -9223372036854775808 through: its magnitude of 2^63 fits in uint64_t, and the sign is
    // applied at the end.
    const uint64_t limit = negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        const unsigned digit = unsigned(c - '0');
        // Tests before multiplying, so magnitude itself cannot overflow. With the positive limit
        // 9223372036854775807 and 922337203685477580 read so far, a 7 passes, since (limit - 7) /
        // 10 is that same number, while an 8 gives a quotient one lower and is refused.
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    *out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

// --keep-from-world: the words of what the world records and of what players
// left, in one list.
void parseKinds(const std::string& list, Args* a) {
    // Two vocabularies share one option. Words that terrain::evidenceBit knows set their bit at
    // once; the others are joined again with commas and handed to parseWorldAreaKinds in one go,
    // which also judges the unknown ones. "players,built,signs" sets the bits of built and signs
    // and leaves "players" in recorded.
    std::string recorded;
    bool anyRecorded = false;  // an empty word is one too, and refused below
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        const std::string word = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (const unsigned bit = terrain::evidenceBit(word)) a->evidenceKinds |= bit;
        else {
            recorded += (anyRecorded ? "," : "") + word;
            anyRecorded = true;
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // With evidence words alone there is nothing left to parse, and an empty list must not reach
    // the parser as if the user had typed it.
    if (!anyRecorded) return;
    std::string error;
    unsigned kinds = 0;
    // The parser's message knows nothing of the evidence words, so they are appended to it and the
    // user sees both vocabularies.
    if (!parseWorldAreaKinds(recorded, &kinds, &error)) {
        std::string words;
        for (int k = 0; k < terrain::kEvidenceKinds; ++k) words += std::string(", ") + terrain::evidenceWord(k);
        throw UsageError{"--keep-from-world: " + error + words};
    }
    // The bits are added to those already there, so giving the option several times collects the
    // kinds of all of them.
    a->worldKinds |= kinds;
}

// Empty pieces count as parts. "1,2,3," splits into four and is then refused because the last one
// is not a number, while "1,2,3" fails on the count.
dimensionValues parseArea(const std::string& option, const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 4)
        throw UsageError{option + " needs four block coordinates X1,Z1,X2,Z2, got \"" + text + "\""};
    int64_t v[4];
    for (int i = 0; i < 4; ++i)
        if (!parseInt64(parts[i], &v[i]))
            throw UsageError{option + ": \"" + parts[i] + "\" is not a whole number of blocks"};
    // The option alternates X and Z, but the call passes both X values first and then both Z
    // values: "0,10,100,200" becomes 0, 100, 10, 200.
    return dimensionFromBlocks(true, v[0], v[2], v[1], v[3]);
}

// Goes through the arguments once and throws UsageError at the first problem. Checks that involve
// two options wait until after the loop, so the order on the command line does not matter to them.
Args parseArgs(int argc, char** argv) {
    Args a;
    bool haveWorld = false;
    const char* names[3] = {"--overworld", "--nether", "--end"};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string inlineValue;
        bool hasInline = false;
        // Splits "--name=value" at the first equals sign, so the value may hold more of them:
        // "--out=a=b.mcworld" gives the file name "a=b.mcworld". Arguments without the two dashes
        // are left whole, which keeps a world folder with "=" in its name intact.
        if (arg.rfind("--", 0) == 0) {
            const size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                hasInline = true;
            }
        }
        // Gives the inline value or takes the next argument and moves i past it, so each option
        // must call it just once. The next argument is taken even if it starts with a dash;
        // without that, "--overworld -100,-100,100,100" could not be given.
        auto value = [&]() -> std::string {
            if (hasInline) return inlineValue;
            if (i + 1 >= argc) throw UsageError{arg + " needs a value"};
            return argv[++i];
        };
        // Refuses "--backup=no", which would otherwise switch on what the user meant to switch
        // off. Repeating a flag does no harm.
        auto flag = [&](bool* target) {
            if (hasInline) throw UsageError{arg + " takes no value"};
            *target = true;
        };
        // An option naming a file: once, and not empty.
        auto fileName = [&](std::optional<std::string>* target) {
            if (*target) throw UsageError{arg + " is given twice"};
            *target = value();
            if ((*target)->empty()) throw UsageError{arg + " needs a file name"};
        };
        bool matched = false;
        for (int d = 0; d < 3; ++d) {
            if (arg != names[d]) continue;
            if (a.dims[d]) throw UsageError{arg + " is given twice"};
            const std::string area = value();
            a.dims[d] = parseArea(arg, area);
            int64_t v = 0;
            bool zeros = true;
            // parseArea has already proved that there are four valid numbers, so this pass only
            // asks whether each is 0. Parsing them rather than comparing text makes "00" and "-0"
            // count as well. For the last number comma is npos, and comma - start is then so large
            // that substr simply runs to the end.
            for (size_t start = 0;;) {
                const size_t comma = area.find(',', start);
                zeros = zeros && parseInt64(area.substr(start, comma - start), &v) && v == 0;
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            // Used for the wording of the dry run's summary only; the rectangle parsed from the
            // zeros still stands in dims.
            a.unsetArea[d] = zeros;
            matched = true;
        }
        // The continue inside the loop above only moves on to the next dimension name; this one
        // ends the turn for the argument, which would otherwise reach the chain below and be
        // called an unknown option.
        if (matched) continue;
        if (arg == "--optimize") flag(&a.optimize);
        else if (arg == "--optimize-level") {
            if (a.optimizeLevel) throw UsageError{"--optimize-level is given twice"};
            const std::string text = value();
            if (text == "fast") a.optimizeLevel = OptimizeLevel::Fast;
            else if (text == "default") a.optimizeLevel = OptimizeLevel::Default;
            else throw UsageError{"--optimize-level needs fast or default, got \"" + text + "\""};
        }
        else if (arg == "--backup") flag(&a.backup);
        else if (arg == "--dry-run") flag(&a.dryRun);
        else if (arg == "--repair") flag(&a.repair);
        else if (arg == "--quiet") flag(&a.quiet);
        else if (arg == "--verify") flag(&a.verify);
        else if (arg == "--max-unpacked") {
            const std::string text = value();
            int64_t mb = 0;
            // The upper bound of 2^30 megabytes keeps the later shift into bytes in range: shifted
            // by 20 it gives 2^50, well inside uint64_t. The default of 65536 becomes 2^36 bytes,
            // or 64 GiB.
            if (!parseInt64(text, &mb) || mb < 1 || mb > (int64_t(1) << 30))
                throw UsageError{"--max-unpacked needs a whole number of megabytes, got \"" + text + "\""};
            a.maxUnpackedMB = uint64_t(mb);
        }
        else if (arg == "--report") fileName(&a.reportFile);
        else if (arg == "--out") {
            if (a.outFile) throw UsageError{"--out is given twice"};
            a.outFile = value();
            // Nine characters are the eight of ".mcworld" and at least one of a name. The size is
            // tested first because compare would throw if the start position wrapped round on a
            // shorter text. Case matters, so ".MCWORLD" is refused.
            if (a.outFile->size() < 9 || a.outFile->compare(a.outFile->size() - 8, 8, ".mcworld") != 0)
                throw UsageError{"--out needs a file name ending in .mcworld"};
            if (!mcworldSupported()) throw UsageError{"this build cannot write .mcworld files (--out)"};
        }
        else if (arg == "--log") fileName(&a.logFile);
        else if (arg == "--keep") fileName(&a.keepFile);
        else if (arg == "--built-blocks") fileName(&a.builtBlocksFile);
        else if (arg == "--min-blocks") {
            const std::string text = value();
            int64_t n = 0;
            if (a.minBlocks) throw UsageError{"--min-blocks is given twice"};
            if (!parseInt64(text, &n) || n < 1 || n > int64_t(terrain::kMaxMinBlocks))
                throw UsageError{"--min-blocks needs a whole number of blocks from 1 to " +
                                 std::to_string(terrain::kMaxMinBlocks) + ", got \"" + text + "\""};
            a.minBlocks = n;
        }
        else if (arg == "--keep-from-world") parseKinds(value(), &a); else if (arg == "--radius") {
            const std::string text = value();
            if (!parseInt64(text, &a.radiusChunks) || a.radiusChunks < 0 || a.radiusChunks * 16 > kMaxCircleRadius)
                throw UsageError{"--radius needs a whole number of chunks from 0 to " +
                                 std::to_string(kMaxCircleRadius / 16) + ", got \"" + text + "\""};
        } else if (arg == "--margin") {
            const std::string text = value();
            int64_t m = 0;
            // checkMargin answers with an empty string when the value is acceptable. The cast to
            // int32_t in addKeepAreas has no check of its own and relies on this one.
            if (!parseInt64(text, &m) || !checkMargin(m).empty())
                throw UsageError{"--margin needs a whole number of chunks from 0 to " + std::to_string(kMaxMargin) +
                                 ", got \"" + text + "\""};
            a.margin = m;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError{"unknown option " + arg};
        } else {
            // Whatever is not an option is the world folder. A lone "-" gets here too, because the
            // option test above asks for more than one character.
            if (haveWorld) throw UsageError{"only one world folder can be given, got \"" + a.world + "\" and \"" + arg + "\""};
            a.world = arg;
            haveWorld = true;
        }
    }
    if (!haveWorld || a.world.empty()) throw UsageError{"no world folder given"};
    if (a.optimizeLevel && !a.optimize) throw UsageError{"--optimize-level is for --optimize, which is not given"};
    // Decides what counts as work. --verify, --out, --backup and --margin are not in the list:
    // each goes with a trim, a repair or a compaction and does not start a run alone.
    if (!a.dims[0] && !a.dims[1] && !a.dims[2] && !a.optimize && !a.keepFile && !a.repair)
        throw UsageError{"nothing to do: name at least one of --overworld, --nether, --end, --keep, or give --optimize"};
    if ((a.builtBlocksFile || a.minBlocks) && !(a.evidenceKinds & (1u << terrain::kBuilt)))
        throw UsageError{"--built-blocks and --min-blocks choose what counts as built: give --keep-from-world built"};
    // These options widen what a trimmed dimension keeps. In a run that only compacts or repairs
    // no dimension is trimmed, and they would be ignored without a word.
    if ((a.worldKinds || a.evidenceKinds || a.margin) && !a.dims[0] && !a.dims[1] && !a.dims[2] && !a.keepFile)
        throw UsageError{"--keep-from-world and --margin add to the dimensions a trim names: give --overworld, "
                         "--nether, --end or --keep too"};
    if (a.dryRun && a.backup) throw UsageError{"--dry-run changes no file, so it cannot make a --backup"};
    if (a.dryRun && a.outFile) throw UsageError{"--dry-run changes no file, so it has nothing to pack into --out"};
    // The same test as isArchiveName further down; the two must agree, or a name could pass the
    // checks here and be treated as a folder by runTrim, or the other way round.
    const bool archive = a.world.size() > 8 && a.world.compare(a.world.size() - 8, 8, ".mcworld") == 0;
    if (archive && !mcworldSupported()) throw UsageError{"this build cannot read .mcworld files"};
    // A dry run may read an archive without --out, because it works on the unpacked scratch copy
    // and has no result to store.
    if (archive && !a.outFile && !a.dryRun)
        throw UsageError{"a .mcworld file is never changed: name the trimmed copy with --out FILE.mcworld"};
    if ((archive || a.outFile) && a.backup)
        throw UsageError{"--out leaves the world as it is, so --backup has nothing to protect"};
    return a;
}

// Log lines to stdout (and the log file) as they come; the step and bar as one
// rewritten line on stderr when someone is watching it.
class ConsoleReporter : public Reporter {
public:
    // The log file is borrowed and may be null when no log is wanted. Its owner has to outlive the
    // reporter, or at least the call to closeLog, which drops the pointer.
    ConsoleReporter(platform::WritableFile* logFile, std::string logName, bool showProgress, bool scriptProgress)
        : logFile_(logFile), logName_(std::move(logName)), showProgress_(showProgress),
          scriptProgress_(scriptProgress) {}

    // How long each step took, by its label, in the order they ran.
    std::vector<std::pair<std::string, double>> steps() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::pair<std::string, double>> all = steps_;
        // The running step has no end yet, so it is added to the returned copy with its time up to
        // now. steps_ itself is left alone, and label() still records the step once when the next
        // one starts.
        if (!label_.empty()) all.emplace_back(label_, seconds(stepStart_, Clock::now()));
        return all;
    }
    // Leaves a clean line for whatever the terminal shows next, even when a run ends without
    // calling finish.
    ~ConsoleReporter() override { clearProgress(); }

    void log(const std::string& line) override {
        std::lock_guard<std::mutex> lock(mutex_);
        // stdout and stderr usually share one terminal. The bar has to be erased before the line
        // is printed, or the text would land behind it, and it is drawn again afterwards. Both
        // streams are flushed at each step to keep that order on the screen.
        clearProgressLocked();
        std::cout << line << '\n' << std::flush;
        if (logFile_ && !logFailed_) {
            const std::string text = line + '\n';
            // Flushed line by line, so a full disk shows up while the run can still say so.
            if (!logFile_->append(text.data(), text.size()) || !logFile_->flush()) logFailedLocked();
        }
        drawLocked();
    }

    // Closes the log file; false (said on stderr) when any write or the close failed.
    bool closeLog() {
        std::lock_guard<std::mutex> lock(mutex_);
        clearProgressLocked();
        // Closing can fail even when each append succeeded, since an error may show up only then.
        // After an earlier failure the close is skipped, as the problem has already been reported.
        // With logFile_ set to null afterwards, later log() calls reach stdout only and a second
        // closeLog() gives the same answer.
        if (logFile_ && !logFailed_ && !logFile_->close()) logFailedLocked();
        logFile_ = nullptr;
        return !logFailed_;
    }
    void progress(int percent) override { update([&] { percent_ = percent; }); }
    void format(const std::string& text) override { update([&] { format_ = text; }); }
    void label(const std::string& text) override {
        // One clock reading ends the old step and starts the new one, so no time falls between
        // them. The percentage goes back to 0, or the new step would open with the old one's
        // figure; format_ stays until format() is called. An empty label closes the running step
        // and starts none that is timed or drawn.
        update([&] {
            const auto now = Clock::now();
            if (!label_.empty()) steps_.emplace_back(label_, seconds(stepStart_, now));
            label_ = text;
            stepStart_ = now;
            percent_ = 0;
        });
    }

    void clearProgress() {
        std::lock_guard<std::mutex> lock(mutex_);
        clearProgressLocked();
    }

private:
    using Clock = std::chrono::steady_clock;
    static double seconds(Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    }

    // The shared path of progress(), format() and label(): the change and the redraw happen under
    // one lock, so another thread cannot print a half-updated state. Both outputs are tried, but
    // showProgress_ lets at most one of them write.
    template <class F>
    void update(F f) {
        std::lock_guard<std::mutex> lock(mutex_);
        f();
        drawLocked();
        scriptLineLocked();
    }
    // ", about 40 s left" once the step has moved far enough to tell.
    std::string estimateLocked() const {
        // Only a step whose format has a place for the percentage can be estimated. Below 3
        // percent the guess would jump about, and the same bound keeps the division below away
        // from 0.
        if (format_.find("%p%") == std::string::npos || percent_ < 3 || percent_ >= 100) return "";
        const double spent = seconds(stepStart_, Clock::now());
        // Assumes that the rest goes at the pace so far: 30 seconds spent at 25 percent gives 30 *
        // 75 / 25, so about 90 s left. Adding 0.5 before the cast rounds to the nearest second.
        const double left = spent * (100 - percent_) / percent_;
        return ", about " + std::to_string(int64_t(left + 0.5)) + " s left";
    }
    void drawLocked() {
        if (!showProgress_ || label_.empty()) return;
        std::string bar = format_;
        // Fills the percentage into a copy, because format_ must keep its "%p%" for the next
        // update and for estimateLocked. At 25 percent the three characters become "25%".
        const size_t at = bar.find("%p%");
        if (at != std::string::npos) bar.replace(at, 3, std::to_string(percent_) + "%");
        // The carriage return goes back to the start of the line and the escape sequence erases to
        // its end, so a shorter text leaves no remains of a longer one. No line break follows, and
        // drawn_ records that there is something to erase.
        std::cerr << "\r\033[K" << label_ << (bar.empty() ? "" : " " + bar) << estimateLocked() << std::flush;
        drawn_ = true;
    }
    // Scripts and timers read stderr as lines: one every few seconds.
    void scriptLineLocked() {
        if (showProgress_ || !scriptProgress_ || label_.empty()) return;
        const auto now = Clock::now();
        // A default time point stands for "no update seen yet". There is no timer: a line appears
        // only when an update comes in at least five seconds after the last one. Updates at 0, 2,
        // 5, 7 and 11 seconds print at 5 and at 11.
        if (lastLine_ != Clock::time_point() && now - lastLine_ < std::chrono::seconds(5)) return;
        if (lastLine_ == Clock::time_point()) {
            lastLine_ = now;  // the first line after five seconds, not at once
            started_ = now;
            return;
        }
        lastLine_ = now;
        std::cerr << "progress: " << label_;
        if (format_.find("%p%") != std::string::npos) std::cerr << " " << percent_ << "%";
        // The two times have different starting points. The elapsed time runs from the first
        // labelled update of the whole run, the estimate from the start of the current step.
        std::cerr << ", " << int64_t(seconds(started_, now)) << " s elapsed" << estimateLocked() << "\n"
                  << std::flush;
    }
    void clearProgressLocked() {
        if (!drawn_) return;
        std::cerr << "\r\033[K" << std::flush;
        drawn_ = false;
    }
    void logFailedLocked() {
        logFailed_ = true;
        // errno is saved before anything is written to stderr, since the output itself may change
        // it. Callers test logFailed_ first, so this message appears once in a run.
        const int err = errno;
        std::cerr << "tessellon-trim: cannot write the log file " << logName_ << ": "
                  << (err == ENOSPC ? std::string("the disk is full") : std::string(std::strerror(err)))
                  << "; the run goes on, its log is only on the screen\n"
                  << std::flush;
    }

    // Guards the fields below. It is not recursive, so methods ending in Locked expect it to be
    // held already, and public methods take it and then call only those; calling log() or
    // clearProgress() from inside would deadlock.
    std::mutex mutex_;
    platform::WritableFile* logFile_;
    std::string logName_;
    bool logFailed_ = false;
    bool showProgress_;
    bool scriptProgress_;
    bool drawn_ = false;
    std::string label_, format_;
    int percent_ = 0;
    Clock::time_point stepStart_ = Clock::now(), lastLine_, started_;
    std::vector<std::pair<std::string, double>> steps_;
};

// The folder handed to the backup as its home. Without the environment variable it falls back to
// the current folder, so the result is not empty because of a missing variable.
std::string homeFolder() {
#ifdef _WIN32
    const std::filesystem::path home = processEnvironmentPath("USERPROFILE");
    return home.empty() ? "." : home.generic_u8string();
#else
    const char* home = std::getenv("HOME");
    return home ? home : ".";
#endif
}

#ifdef _WIN32
// The narrow argv is in the ANSI code page, which cannot spell every folder name;
// the wide command line can, and everything past this point speaks UTF-8.
std::vector<std::string> utf8Arguments(int argc, char** argv) {
    std::vector<std::string> args;
    int n = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &n);
    // If Windows cannot split the wide command line, the narrow arguments are used as they are,
    // which still works for plain ASCII names.
    if (wide == nullptr) {
        args.assign(argv, argv + argc);
        return args;
    }
    for (int i = 0; i < n; ++i) args.push_back(std::filesystem::path(wide[i]).u8string());
    // The array and its strings are one block that the caller must free, and the strings have been
    // copied by now.
    LocalFree(wide);
    return args;
}

// Log lines are UTF-8 (world names, folders); a console left in its OEM code page
// would show them garbled. The console's own page is put back on the way out.
class Utf8Console {
public:
    // A code page of 0 means that it could not be read, as when no console is attached; then
    // nothing is changed here and nothing put back by the destructor.
    Utf8Console() : old_(GetConsoleOutputCP()) {
        if (old_ != 0) SetConsoleOutputCP(CP_UTF8);
    }
    ~Utf8Console() {
        if (old_ != 0) SetConsoleOutputCP(old_);
    }

private:
    UINT old_;
};
#endif

// The rewritten progress line needs a terminal that understands "\r\033[K"; a
// Windows console does once asked to, and without it the line is left out.
bool stderrShowsProgress() {
    // With stderr sent to a file or a pipe there is no line to rewrite, and escape sequences would
    // only litter it. The reporter then falls back to whole progress lines unless --quiet is
    // given.
    if (isatty(fileno(stderr)) == 0) return false;
#ifdef _WIN32
    const HANDLE h = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &mode)) return false;
    if (!(mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) && !SetConsoleMode(h, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING))
        return false;
#endif
    return true;
}

// Returns "?" when the time cannot be converted, so the date column of --list is filled in any
// case. The two platform calls take their arguments in opposite order and report failure
// differently.
std::string localDateTime(int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
#ifdef _WIN32
    if (localtime_s(&tm, &t) != 0) return "?";
#else
    if (localtime_r(&t, &tm) == nullptr) return "?";
#endif
    char text[32];
    if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &tm) == 0) return "?";
    return text;
}

// One world per line, so a name with a line break or tab must not split it.
std::string oneLine(std::string text) {
    // Works on its own copy of the name. "My\tworld\n" comes out as "My world": the tab turns into
    // a space, and the line break turns into one that is then cut from the end.
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The same locations and order as the world chooser.
int listWorlds() {
    // Finding no folder or no world is an answer, not a failure, so both end with exit 0. Those
    // notes go to stderr, which leaves stdout with nothing but world lines for a script to read.
    const std::vector<std::filesystem::path> locations = existingWorldLocations();
    if (locations.empty()) {
        std::cerr << "tessellon-trim: none of the game's world folders exists on this computer\n";
        return kExitOk;
    }
    const std::vector<WorldInfo> worlds = scanWorlds(locations);
    for (const WorldInfo& w : worlds)
        std::cout << localDateTime(w.modified) << '\t' << oneLine(w.name) << '\t' << w.folder.generic_u8string()
                  << '\n';
    if (worlds.empty()) {
        std::cerr << "tessellon-trim: no worlds in";
        for (const std::filesystem::path& l : locations) std::cerr << ' ' << l.generic_u8string();
        std::cerr << '\n';
    }
    std::cout << std::flush;
    return kExitOk;
}

// Later code appends "/db" and "/levelname.txt", so trailing slashes are dropped, but "/" alone is
// kept because it is the root. Backslashes are turned only on Windows; elsewhere they can be part
// of a file name.
std::string normalizeWorldPath(std::string path) {
#ifdef _WIN32
    for (char& c : path)
        if (c == '\\') c = '/';
#endif
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}


// Fills in the areas of --keep, --keep-from-world and --margin. A bad areas file
// is a usage error, found before anything is opened for writing. Returns the
// exit code that stops the run (*why then says why), or kExitOk.
int addWorldAreas(const Args& args, pruneValues& values, Reporter& reporter, std::string* why);

// The order of the steps matters. The file's areas are assigned and so come first, --margin then
// overrides the file's margins, and the areas read from the world are appended. The final check
// has to see the sum of all of them.
int addKeepAreas(const Args& args, pruneValues& values, Reporter& reporter, std::string* why) {
    dimensionValues* dims[3] = {&values.overworld, &values.nether, &values.end};
    if (args.keepFile) {
        areasFile file;
        std::string error;
        if (!loadAreasFile(*args.keepFile, &file, &error)) throw UsageError{error};
        for (int d = 0; d < 3; ++d) {
            if (!file.present[d]) continue;
            // A dimension named only in the file gets trimmed without a rectangle, so just its
            // areas are kept. If the command line gave a rectangle too, that stays and the areas
            // come on top of it.
            if (!args.dims[d]) {
                dims[d]->trim = true;
                dims[d]->rectangle = false;
            }
            dims[d]->areas = file.areas[d];
            dims[d]->margin = file.margin[d];
        }
    }
    // Runs after the file was read, so dimensions that the file switched on get the margin as
    // well.
    if (args.margin)
        for (dimensionValues* d : dims)
            if (d->trim) d->margin = int32_t(*args.margin);
    if (args.worldKinds != 0 || args.evidenceKinds != 0) {
        const int code = addWorldAreas(args, values, reporter, why);
        if (code != kExitOk) return code;
    }
    const std::string tooMany = checkKeepAreas(values);
    if (!tooMany.empty()) throw UsageError{tooMany};
    return kExitOk;
}

// The areas --keep-from-world names, read from the world without changing it.
int addWorldAreas(const Args& args, pruneValues& values, Reporter& reporter, std::string* why) {
    dimensionValues* dims[3] = {&values.overworld, &values.nether, &values.end};
    // The list is an input like the areas file: judged before the world is opened.
    terrain::builtBlockList blocks;
    if (args.builtBlocksFile) {
        std::string error;
        if (!terrain::loadBuiltBlockList(*args.builtBlocksFile, &blocks, &error))
            throw UsageError{"--built-blocks: " + error};
    }
    reporter.log("");
    reporter.log("-> Reading keep areas from the world...");
    worldAreas found;
    terrain::worldEvidence evidence;
    std::string error;
    // The same words and exit codes as the trim's own open and read would give.
    auto failed = [&](const leveldb::Status& s, const std::string& line) {
        // Turns a database status into an exit code: in use gives 3, damage gives 4 and the rest
        // 1. The raw status goes to the log, while *why gets the sentence that runTrim prints on
        // stderr.
        reporter.log(line + s.ToString());
        if (s.IsInUse()) {
            *why = kWorldInUseMessage;
            return kExitCannotOpen;
        }
        if (isDamage(s)) {
            *why = damageMessage(s, args.world + "/db");
            return kExitDamaged;
        }
        *why = "the world's database could not be read for --keep-from-world: " + s.ToString();
        return kExitFailure;
    };
    {
        // The options are declared before the database and so are destroyed after it, as LevelDB
        // needs whatever its options point to while it is open. The inner block closes the
        // database before trimWorld runs; LevelDB locks a folder while it is open, and a second
        // open would be refused.
        WorldOptions options(true);
        leveldb::DB* raw = nullptr;
        const leveldb::Status opened = leveldb::DB::Open(options.options, args.world + "/db", &raw);
        if (!opened.ok()) return failed(opened, " |- The world's database could not be opened: ");
        std::unique_ptr<leveldb::DB> db(raw);
        // A reader can fail without a LevelDB status, for a reason given only as text. That text
        // is wrapped in an IOError so that both kinds of failure take the same way out.
        if (args.worldKinds &&
            !readWorldAreas(db.get(), args.world, args.worldKinds, args.radiusChunks * 16, &found, &error))
            return failed(found.readError.ok() ? leveldb::Status::IOError(error) : found.readError,
                          " |- The world's database could not be read: ");
        if (args.evidenceKinds &&
            !terrain::readWorldEvidence(db.get(), args.evidenceKinds, args.builtBlocksFile ? &blocks : nullptr,
                                        &evidence, &error))
            return failed(evidence.readError.ok() ? leveldb::Status::IOError(error) : evidence.readError,
                          " |- The world's database could not be read: ");
    }
    const char* names[3] = {"Overworld", "Nether", "The End"};
    const uint32_t minBlocks = uint32_t(args.minBlocks.value_or(terrain::kDefaultMinBlocks));
    for (int d = 0; d < 3; ++d) {
        // Areas in a dimension that is not trimmed would have no effect, so they are neither added
        // nor logged.
        if (!dims[d]->trim) continue;
        if (args.worldKinds) {
            reporter.log(" |- " + std::string(names[d]) + ": " + std::to_string(found.areas[d].size()) + " areas");
            dims[d]->areas.insert(dims[d]->areas.end(), found.areas[d].begin(), found.areas[d].end());
        }
        if (args.evidenceKinds) {
            // Per kind, the chunks it selects on its own; a chunk may show several.
            std::array<uint64_t, terrain::kEvidenceKinds> perKind{};
            std::vector<keepArea> areas =
                terrain::evidenceAreas(evidence.chunks[d], args.evidenceKinds, minBlocks, &perKind);
            uint64_t chunks = 0;
            // Turns block bounds, both inclusive, into chunks along Z: 0 to 47 gives 48 / 16 = 3.
            // The X extent is not looked at, so the total is the chunk count only while each area
            // is one chunk wide in X.
            for (const keepArea& a : areas) chunks += uint64_t((std::max(a.z1, a.z2) - std::min(a.z1, a.z2) + 1) / 16);
            std::string line = " |- " + std::string(names[d]) + ": " + std::to_string(chunks) +
                               " chunks with player evidence (";
            bool first = true;
            for (int k = 0; k < terrain::kEvidenceKinds; ++k) {
                if (!(args.evidenceKinds & (1u << k))) continue;
                line += (first ? "" : ", ") + std::string(terrain::evidenceWord(k)) + " " +
                        std::to_string(perKind[size_t(k)]);
                first = false;
            }
            reporter.log(line + "), " + std::to_string(areas.size()) + " areas");
            dims[d]->areas.insert(dims[d]->areas.end(), std::make_move_iterator(areas.begin()),
                                  std::make_move_iterator(areas.end()));
        }
    }
    // Unreadable records do not stop the run, but what they would have protected is not kept, so
    // each is named in the log.
    for (const std::string& skipped : found.skipped) reporter.log(" |- Skipped an unreadable record: " + skipped);
    for (const std::string& skipped : evidence.skipped)
        reporter.log(" |- Skipped an unreadable record: " + skipped);
    return kExitOk;
}

bool isArchiveName(const std::string& path) {
    return path.size() > 8 && path.compare(path.size() - 8, 8, ".mcworld") == 0;
}

}  // namespace

// A scratch folder for a .mcworld's contents or a copy of a folder to pack;
// removed with everything in it when the run ends.
struct WorkFolder {
    // An empty path means that no folder was made and nothing is removed. The error code overload
    // is used because an exception leaving a destructor would end the program; a folder that
    // cannot be deleted stays behind silently.
    std::filesystem::path path;
    ~WorkFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// Everything after the arguments are read and every output was accepted by
// guard; the exit code, with report filled.
int runTrim(Args& args, trimReport& rep, const OutputGuard& guard) {
    // Remembers whether a reason has reached stderr, so that finish adds its general line only
    // when none has.
    bool said = false;
    auto say = [&](const std::string& message) {
        std::cerr << "tessellon-trim: " << message << "\n";
        rep.error = message;
        said = true;
    };
    args.world = normalizeWorldPath(args.world);

    // The log is opened before anything else is written, and only as the plain
    // file that was checked: never through a link, never a pipe or a device, and
    // never a file of the world that took the checked name since.
    std::unique_ptr<platform::WritableFile> logFile;
    if (args.logFile) {
        std::string error;
        platform::FileIdentity opened;
        logFile = platform::openAppendRegular(*args.logFile, &opened, &error);
        if (logFile && guard.isProtected(opened)) {
            logFile.reset();
            error = "the log file " + *args.logFile + " is a file of the world; choose one outside it";
        }
        if (!logFile) {
            say("cannot write the log file: " + error);
            return kExitUsage;
        }
    }

    // A .mcworld file is unpacked into a scratch folder, and a folder to be packed
    // is copied there: the world the user named is never changed either way.
    WorkFolder work;
    // The path as the user gave it, for messages and the report. args.world may soon point to the
    // scratch copy, which means nothing to the user and is gone after the run.
    const std::string named = args.world;
    const bool archive = isArchiveName(args.world);
    if (archive || args.outFile) {
        std::error_code ec;
        work.path = newScratchPath("");
        // create_directories returns false when the folder already exists, and that counts as a
        // failure too: the copy must start in a new, empty folder. work.path is set before the
        // attempt, so a partly made tree is removed as well.
        if (work.path.empty() || !std::filesystem::create_directories(work.path / "world", ec) || ec) {
            say("cannot make a scratch folder in the temporary folder" +
                (ec ? " (" + ec.message() + ")" : std::string()) + "; set TMPDIR to a folder with room");
            return kExitFailure;
        }
        const std::string copy = (work.path / "world").generic_u8string();
        std::string error;
        if (archive) {
            if (!platform::fileExists(args.world) || platform::isDirectory(args.world)) {
                say(args.world + " is not a .mcworld file");
                return kExitCannotOpen;
            }
            // Far more than any world by default; a zip bomb stops here before it
            // fills the disk.
            switch (unpackMcworld(args.world, copy, args.maxUnpackedMB << 20, &error)) {
                // A file that is no archive counts as a world that cannot be opened, a refused one
                // as a usage error and a failed write as a plain failure.
                case McworldResult::Ok: break;
                case McworldResult::NotArchive: say(error); return kExitCannotOpen;
                case McworldResult::Refused: say(error); return kExitUsage;
                case McworldResult::WriteFailed: say(error); return kExitFailure;
            }
        } else if (platform::isDirectory(args.world)) {
            if (!copyWorldFolder(args.world, copy, &error)) {
                say("cannot copy " + args.world + " to pack it: " + error);
                return kExitFailure;
            }
        }
        // From here on the run reads and changes the copy only. If the named path was no folder,
        // nothing was copied and the new scratch folder is empty; the levelname.txt check below
        // then refuses it under the user's own name for it.
        args.world = copy;
    }

    // A world is a folder with its name file and a database; anything else is not
    // opened at all, so a typo can never create or change files somewhere.
    if (!platform::isDirectory(args.world)) {
        say(named + " is not a folder");
        return kExitCannotOpen;
    }
    if (!platform::fileExists(args.world + "/levelname.txt") || !platform::isDirectory(args.world + "/db")) {
        say(named + " is not a world folder (it needs levelname.txt and db)");
        return kExitCannotOpen;
    }

    const bool live = stderrShowsProgress();
    // Declared after logFile, so it is destroyed first and its borrowed pointer stays valid. It
    // also stands outside the try block, because the catch handlers still use it.
    ConsoleReporter reporter(logFile.get(), args.logFile ? *args.logFile : std::string(), live, !args.quiet);
    // A log that could not be written fails the run even when the trim succeeded.
    auto finish = [&](int code) {
        // Every return after this point goes through finish. The bar is cleared first so that
        // messages start on a clean line, and the log is closed last, so nothing may be logged
        // afterwards. A failed log turns only a success into an exit of 1; other codes are kept.
        reporter.clearProgress();
        rep.steps = reporter.steps();
        const bool logged = reporter.closeLog();
        if (code == kExitOk && !logged) {
            say("the log file could not be written; the run itself is complete");
            return kExitFailure;
        }
        // Scripts read stderr: every failure ends with one line there saying what
        // failed, whatever the log above said.
        if (code != kExitOk && !said)
            say(rep.stats.failure.empty() ? "the run failed; the log above says why" : rep.stats.failure);
        return code;
    };
    try {
        // Every area is known and checked before the backup starts: a bad areas
        // file stops the run with nothing copied or changed.
        pruneValues values;
        values.worldDir = args.world;
        values.optimize = args.optimize;
        if (args.dims[0]) values.overworld = *args.dims[0];
        if (args.dims[1]) values.nether = *args.dims[1];
        if (args.dims[2]) values.end = *args.dims[2];
        std::string why;
        const int areasCode = addKeepAreas(args, values, reporter, &why);
        if (areasCode != kExitOk) {
            reporter.clearProgress();
            say(why);
            return finish(areasCode);
        }
        // The request is stored for the report once the areas are complete and before the trim
        // starts, with the user's path in place of the scratch folder's.
        rep.request = values;
        rep.request.worldDir = named;
        RunOptions options;
        options.dryRun = args.dryRun;
        options.repair = args.repair;
        options.optimizeLevel = args.optimizeLevel.value_or(OptimizeLevel::Default);
        previewResult plan;
        plan.anySelected = anyDimensionSelected(values);
        // Counts by dimension for the summary and the report; the map's cells
        // only for the dry run's summary.
        trimPlanObserver observer(plan, nullptr, args.dryRun);
        // The run gets a bare pointer, so the observer and the plan it fills have to live until
        // trimWorld has returned.
        options.observer = &observer;
        BackupChoice backup;
        backup.make = args.backup;
        backup.homeDir = homeFolder();
        backup.stopWithoutLock = true;  // a world in use is told before anything is copied
        TrimResult result = trimWorld(values, backup, reporter, options);
        if (result.backupFailed) {
            if (!result.lockRefused) {
                rep.error = result.backup.error.empty() ? "the backup failed; the trim was not started"
                                                        : result.backup.error;
                reporter.log(" |- The trim was not started.");
            }
            // A world that is in use or read-only counts as one that cannot be opened; other
            // backup failures are plain ones.
            return finish(result.backup.inUse || result.backup.readOnly ? kExitCannotOpen : kExitFailure);
        }
        if (result.backup.ok) rep.backup = result.backup.backupPath;
        const RunStatus status = result.status;
        const PruneStats& stats = result.stats;
        // The plan is completed before it is copied into the report, which would otherwise hold
        // unfinished figures.
        finishPlan(plan);
        rep.ran = true;
        // Copied before any finish call below, because finish takes its message from
        // rep.stats.failure. Failed runs pass here too, so their report has the figures reached so
        // far.
        rep.stats = stats;
        rep.plan = plan;
        if (args.repair && status == RunStatus::Completed) {
            reporter.log("");
            reporter.log(args.dryRun ? "-> Repair summary (dry run, nothing was changed):" : "-> Repair summary:");
            reporter.log(" |- Entity records that no digest lists: " + std::to_string(stats.lostEntities) +
                         (args.dryRun ? " would be removed" : " removed"));
            reporter.log(" |- Digest ids without an entity record: " + std::to_string(stats.lostDigestValues) +
                         (args.dryRun ? " would be removed" : " removed"));
        }
        // Stands before the packing step: when the check finds problems the run returns from here
        // with exit 4, and no --out file is made from that database. A dry run wrote nothing, so
        // it has nothing to check.
        if (args.verify && status == RunStatus::Completed && !args.dryRun) {
            // Read back without the engine: what the trim wrote must hold up on its own.
            reporter.log("");
            reporter.log("-> Verifying the database...");
            const tooling::CheckReport check = tooling::checkDatabase(args.world + "/db");
            reporter.log(" |- " + std::to_string(check.tables) + " tables, " + std::to_string(check.blocks) +
                         " blocks, " + std::to_string(check.entries) + " entries, " + std::to_string(check.logs) +
                         " logs read.");
            if (!check.problems.empty()) {
                for (const std::string& p : check.problems) reporter.log(" |- " + p);
                reporter.clearProgress();
                say("the database did not pass the check after the trim: " + check.problems.front());
                return finish(kExitDamaged);
            }
            reporter.log(" |- The database is sound.");
        }
        if (args.outFile && status == RunStatus::Completed) {
            std::string error;
            if (!packMcworld(args.world, *args.outFile, &error)) {
                reporter.clearProgress();
                say(error);
                return finish(kExitFailure);
            }
            reporter.log("");
            reporter.log("-> The trimmed world is in " + *args.outFile + "; " + named + " was not changed.");
        }
        if (args.dryRun && status == RunStatus::Completed) {
            // The same summary the window shows before a trim, after the log.
            std::string name;
            // Without a readable name the last part of the path serves. "/worlds/Abc" gives "Abc";
            // with no slash rfind returns npos, adding 1 wraps to 0, and the whole path is used.
            if (!readWorldName(std::filesystem::u8path(args.world + "/levelname.txt"), &name) || name.empty())
                name = args.world.substr(args.world.rfind('/') + 1);
            reporter.log("");
            reporter.log("-> Summary of what a trim would delete:");
            for (const std::string& line : summarizeTrim(name, values, plan, args.unsetArea).lines)
                reporter.log(" |- " + line);
        }
        reporter.clearProgress();
        switch (status) {
            case RunStatus::Completed: return finish(kExitOk);
            case RunStatus::OpenFailed: return finish(kExitCannotOpen);
            case RunStatus::Failed: return finish(kExitFailure);
            case RunStatus::Damaged:
                // Said before finish, so the user gets the damage text and not the general failure
                // line.
                say(stats.damage);
                return finish(kExitDamaged);
            case RunStatus::Cancelled:  // only a dry run with a cancel flag, which this never sets
                break;
        }
    } catch (const UsageError& e) {
        reporter.clearProgress();
        say(e.message);
        return finish(kExitUsage);
    } catch (const std::exception& e) {
        reporter.clearProgress();
        say(e.what());
    }
    // Reached after a caught exception or a cancelled run; the log is closed and the step times
    // are stored here as on the other ways out.
    return finish(kExitFailure);
}

int main(int argc, char** argv) {
    platform::shareOneHeap();
#ifdef _WIN32
    std::vector<std::string> utf8Args = utf8Arguments(argc, argv);
    std::vector<char*> utf8Argv;
    // The pointers lead into the strings of utf8Args, so that vector must live as long as argv is
    // used and must not change. The closing null keeps the C rule that argv[argc] is null; argc is
    // taken from the strings and does not count it.
    for (std::string& a : utf8Args) utf8Argv.push_back(&a[0]);
    utf8Argv.push_back(nullptr);
    argc = static_cast<int>(utf8Args.size());
    argv = utf8Argv.data();
    // Stays alive until main returns, so the console's code page is put back after the last line
    // of output.
    Utf8Console utf8Console;
#endif
    // Looked for before anything is parsed, so the help appears even when the other arguments are
    // wrong.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return kExitOk;
        }
    }
    // Handled apart from parseArgs, which would demand a world folder. The option has to stand
    // alone, so argc must be exactly 2.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) != "--list") continue;
        if (argc != 2) {
            std::cerr << "tessellon-trim: --list takes no world folder or other options\n\n" << kUsage;
            return kExitUsage;
        }
        return listWorlds();
    }
    Args args;
    try {
        args = parseArgs(argc, argv);
    } catch (const UsageError& e) {
        std::cerr << "tessellon-trim: " << e.message << "\n\n" << kUsage;
        return kExitUsage;
    }
    // Filled from the arguments before any check of the outputs, so that even a refused run can
    // leave a report with its world and options.
    trimReport report;
    report.version = TESSELLON_VERSION;
    report.world = args.world;
    report.out = args.outFile.value_or("");
    report.dryRun = args.dryRun;
    report.repair = args.repair;
    // Every file the run writes besides the world is judged here, before the
    // world is read or anything is written, whatever the mode and whether or not
    // the world turns out to be one: none may be a file of the world, the input
    // archive or another output. A refused output is never written.
    OutputGuard guard;
    if (args.reportFile || args.logFile || args.outFile) {
        guard.protectWorld(args.world);
        // The archive is an input outside any world folder, so it needs its own protection against
        // being named as an output.
        if (isArchiveName(args.world)) guard.protectFile(args.world);
    }
    // Keeps the first refusal only, as one message is printed. The remaining outputs are still
    // judged, so each name has been replaced by its resolved path or cleared by the end.
    std::string refused;
    auto accept = [&](std::optional<std::string>& file, const std::string& what, const std::string& suffix,
                      const std::string& signature) {
        if (!file) return;
        std::string resolved, error;
        if (guard.accept(*file, what, suffix, [&](const std::string& p) { return beginsAsOurs(p, signature); },
                         &resolved, &error)) {
            file = resolved;
        } else {
            if (refused.empty()) refused = error;
            file.reset();  // never written
        }
    };
    accept(args.outFile, "--out", ".partial", "PK");
    accept(args.reportFile, "the report", ".partial", kReportSignature);
    accept(args.logFile, "the log file", "", "");
    if (!refused.empty()) {
        std::cerr << "tessellon-trim: " << refused << "\n";
        report.error = refused;
        report.exitStatus = kExitUsage;
        std::string error;
        // An accepted report is written even though another output was refused, so a script still
        // finds the reason in it. The exit code remains a usage error whether or not this write
        // works.
        if (args.reportFile && !writeReport(*args.reportFile, report, &error))
            std::cerr << "tessellon-trim: " << error << "\n";
        return kExitUsage;
    }
    // When runTrim returns, its log file is closed and its scratch folder has been cleaned up; the
    // report comes after all that.
    int code = runTrim(args, report, guard);
    report.exitStatus = code;
    if (args.reportFile) {
        std::string error;
        if (!writeReport(*args.reportFile, report, &error)) {
            std::cerr << "tessellon-trim: cannot write the report: " << error << "\n";
            // A missing report fails a run that otherwise succeeded, but does not hide a more
            // telling code such as 3 or 4.
            if (code == kExitOk) code = kExitFailure;
        }
    }
    return code;
}
