/*
 * Turns argv into a CommandLine in two passes. commandOf scans the raw words to choose the command
 * and with it the usage text; then parseTrim or parseRestore reads them in order through one
 * OptionReader, where readArguments tries the shared options, then the command's own, then takes
 * the word as the world folder. Rules about options that go together are checked after the whole
 * line is read, so they hold in whatever order the options come. A refusal at any depth is thrown
 * as UsageError, which parseCommandLine turns into an Invalid command carrying the message.
 */
#include "arguments.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/keep_areas.h"
#include "engine/world_areas.h"
#include "mcworld.h"
#include "platform/console.h"
#include "terrain/evidence.h"

// The numbers in this text are written by hand: the defaults of --radius and --max-unpacked live
// in Args, and the limits of --keep-backups in trimOption, so a change there needs one here. The
// extern declaration in arguments.h gives the constant external linkage; without that include a
// const at namespace scope would stay private to this source.
const char* const kUsage =
    "usage: tessellon-trim WORLD [--overworld X1,Z1,X2,Z2] [--nether X1,Z1,X2,Z2] [--end X1,Z1,X2,Z2]\n"
    "                            [--keep FILE] [--keep-from-world KINDS] [--radius N] [--margin N]\n"
    "                            [--built-blocks FILE] [--min-blocks N]\n"
    "                            [--optimize [--optimize-level fast|default]] [--backup]\n"
    "                            [--dry-run] [--repair] [--log FILE]\n"
    "                            [--report FILE.json] [--out FILE.mcworld] [--quiet]\n"
    "       tessellon-trim WORLD --live-backup [--out FILE.mcworld] [--keep-backups N]\n"
    "                            [--log FILE] [--report FILE.json] [--quiet]\n"
    "       tessellon-trim WORLD --restore-from BACKUP ... (tessellon-trim --restore-from --help)\n"
    "       tessellon-trim --list\n"
    "       tessellon-trim --version\n"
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
    "  --live-backup  back the world up while the game or a server has it open,\n"
    "               never writing to it: a verified copy consistent as of one moment,\n"
    "               in a numbered backup folder, or packed into --out; nothing is trimmed\n"
    "  --keep-backups N  after the backup, remove the oldest of this program's own\n"
    "               numbered backups of the world beyond the newest N (1 to 10000)\n"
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
    "  --version    print the program's version\n"
    "Exit status: 0 success, 1 failure, 2 usage error, 3 the world cannot be opened,\n"
    "4 the world's database is damaged (nothing is changed; restore a backup).\n";

// Lists what sharedOption and parseRestore accept between them. An option added to sharedOption
// belongs in both usage texts, one added to parseRestore only in this one.
const char* const kRestoreUsage =
    "usage: tessellon-trim WORLD --restore-from BACKUP [--overworld X1,Z1,X2,Z2] [--nether X1,Z1,X2,Z2]\n"
    "                            [--end X1,Z1,X2,Z2] [--keep FILE] [--replace] [--any-seed]\n"
    "                            [--dry-run] [--backup] [--log FILE] [--report FILE.json] [--quiet]\n"
    "\n"
    "Brings the chunks inside the given areas back from BACKUP (a backup of the world, or\n"
    "any copy of it): their chunk records, digests and entities, and the portal records\n"
    "inside the areas that the world lacks. BACKUP is only read.\n"
    "  --overworld, --nether, --end  an area in blocks to bring back\n"
    "  --keep FILE  bring back the areas of a keep-areas JSON file\n"
    "  --replace    also replace the chunks the world still has in the areas\n"
    "               (without it they stay and are counted as skipped)\n"
    "  --any-seed   accept a BACKUP whose seed differs from the world's\n"
    "  --dry-run    count what would come back; change no file\n"
    "  --backup     copy the world to a numbered backup folder first\n"
    "  --log FILE   also write the log to FILE\n"
    "  --report FILE.json  write the result for scripts (written also on failure)\n"
    "Exit status: 0 success, 1 failure or a refused BACKUP, 2 usage error, 3 the world or\n"
    "BACKUP cannot be opened, 4 the world's or BACKUP's database is damaged (nothing is changed).\n";

// The length test keeps size() - 8 from wrapping round on short names and leaves out a bare
// ".mcworld". The comparison is exact in case, so "a.MCWORLD" is taken for a folder.
bool isArchiveName(const std::string& path) {
    return path.size() > 8 && path.compare(path.size() - 8, 8, ".mcworld") == 0;
}

// Accepts one optional sign and then digits only: "", "-", " 5" and "5x" all fail. *out is written
// on success alone, so a caller's initial value survives a failure.
bool parseInt64(const std::string& text, int64_t* out) {
    if (text.empty()) return false;
    size_t i = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') i = 1;
    if (i == text.size()) return false;
    // Unsigned, because the magnitude of INT64_MIN, 9223372036854775808, does not fit an int64_t.
    // At the end 0 - magnitude wraps round to the bits of the negative number, where negating a
    // signed value could overflow.
    uint64_t magnitude = 0;
    // The negative range reaches one further than the positive, so the last digit may be 8 after a
    // minus sign but only 7 without one.
    const uint64_t limit = negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        const unsigned digit = unsigned(c - '0');
        // Tests before multiplying, so magnitude * 10 + digit never passes limit. For
        // "9223372036854775808" the last step has magnitude 922337203685477580 and digit 8: (limit
        // - 8) / 10 is 922337203685477579, which is smaller, so it is refused. With a final 7 the
        // quotient is 922337203685477580 and the number passes.
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    *out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

namespace {

// --keep-from-world: the words of what the world records and of what players
// left, in one list.
void parseKinds(const std::string& list, Args* a) {
    // The words that are no evidence kind, joined again with commas for parseWorldAreaKinds. From
    // "players,built,spawn", with built an evidence kind, this becomes "players,spawn".
    std::string recorded;
    bool anyRecorded = false;  // an empty word is one too, and refused below
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        const std::string word = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (const unsigned bit = terrain::evidenceBit(word)) a->evidenceKinds |= bit;
        else {
            // The comma depends on the flag and not on recorded being empty: after an empty first
            // word recorded is still "", and the next word must still be set off from it.
            recorded += (anyRecorded ? "," : "") + word;
            anyRecorded = true;
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // A list of evidence words alone leaves nothing for the other parser, which is then not called
    // with an empty list.
    if (!anyRecorded) return;
    std::string error;
    unsigned kinds = 0;
    if (!parseWorldAreaKinds(recorded, &kinds, &error)) {
        std::string words;
        // The other parser knows nothing of the evidence kinds, so their words are added to its
        // message here.
        for (int k = 0; k < terrain::kEvidenceKinds; ++k) words += std::string(", ") + terrain::evidenceWord(k);
        throw UsageError{"--keep-from-world: " + error + words};
    }
    // Both sets of bits are added to what is there, so a second --keep-from-world extends the
    // first instead of replacing it.
    a->worldKinds |= kinds;
}

dimensionValues parseArea(const std::string& option, const std::string& text) {
    // Splits at every comma and keeps empty pieces, so "1,2,3" fails on the count, while "1,2,3,"
    // has four pieces and fails on the last, which is not a number.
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
    // The option gives two corners, but the call takes both X values before both Z values.
    // "0,16,512,528" is passed on as 0, 512, 16, 528.
    return dimensionFromBlocks(true, v[0], v[2], v[1], v[3]);
}

// The command line one argument at a time: an option's value follows it or
// comes after "=" ("--log=FILE").
class OptionReader {
public:
    // Keeps argv itself and copies no words, so the array has to outlive the reader.
    OptionReader(int argc, char** argv) : argc_(argc), argv_(argv) {}
    // Moves to the next argument; false after the last.
    bool next();
    // Refers to the reader's own string: value() leaves it alone, but next() overwrites it, so a
    // name needed beyond the current argument has to be copied.
    const std::string& arg() const { return arg_; }
    // The option's value; UsageError when there is none.
    std::string value();
    // An option that takes no value sets *target.
    void flag(bool* target);
    // An option naming a file: once, and not empty.
    void fileName(std::optional<std::string>* target);
    // --overworld, --nether or --end with its four block coordinates, into
    // dims; false (nothing read) for any other argument.
    bool area(std::optional<dimensionValues> (&dims)[3]);

private:
    int argc_;
    char** argv_;
    // Index of the last argument consumed, whether option or value. It starts on the program's
    // name, which next() steps over.
    int i_ = 0;
    std::string arg_, inline_;
    // Tells "--log=", an empty value given on purpose, from "--log", whose value is the next
    // argument. An empty inline_ alone could not.
    bool hasInline_ = false;
};

bool OptionReader::next() {
    if (++i_ >= argc_) return false;
    arg_ = argv_[i_];
    inline_.clear();
    hasInline_ = false;
    // Only words that begin with "--" are split, so a world folder named "a=b" stays whole. The
    // cut is at the first "=", which leaves any later one in the value: "--log=a=b" gives "a=b".
    if (arg_.rfind("--", 0) == 0) {
        const size_t eq = arg_.find('=');
        if (eq != std::string::npos) {
            inline_ = arg_.substr(eq + 1);
            arg_ = arg_.substr(0, eq);
            hasInline_ = true;
        }
    }
    return true;
}

// Without an inline value this consumes the next argument whatever it looks like, which is how an
// area beginning with a negative number, such as "-512,0,0,512", gets through. Call it once for
// each option, since a second call would swallow another argument.
std::string OptionReader::value() {
    if (hasInline_) return inline_;
    if (i_ + 1 >= argc_) throw UsageError{arg_ + " needs a value"};
    return argv_[++i_];
}

// Refusing "--dry-run=no" matters because the value would otherwise be dropped and the flag set.
// Repeating a flag is harmless.
void OptionReader::flag(bool* target) {
    if (hasInline_) throw UsageError{arg_ + " takes no value"};
    *target = true;
}

void OptionReader::fileName(std::optional<std::string>* target) {
    if (*target) throw UsageError{arg_ + " is given twice"};
    *target = value();
    // Catches both "--log=" and an empty argument after the option. The target is already set by
    // then, but the throw abandons the arguments being filled.
    if ((*target)->empty()) throw UsageError{arg_ + " needs a file name"};
}

bool OptionReader::area(std::optional<dimensionValues> (&dims)[3]) {
    // The order fixes the meaning of SharedArgs::dims: index 0 is --overworld, 1 is --nether and 2
    // is --end.
    const char* const names[3] = {"--overworld", "--nether", "--end"};
    for (int d = 0; d < 3; ++d) {
        if (arg_ != names[d]) continue;
        if (dims[d]) throw UsageError{arg_ + " is given twice"};
        // Read only after the name has matched, so an argument that is no area option leaves the
        // reader where it was for the next handler.
        const std::string text = value();
        dims[d] = parseArea(arg_, text);
        return true;
    }
    return false;
}

// The options a trim and a restore share; false (nothing read) for any other.
bool sharedOption(OptionReader& in, SharedArgs& a) {
    const std::string& arg = in.arg();
    if (in.area(a.dims)) return true;
    if (arg == "--dry-run") in.flag(&a.dryRun);
    else if (arg == "--backup") in.flag(&a.backup);
    else if (arg == "--quiet") in.flag(&a.quiet);
    else if (arg == "--keep") in.fileName(&a.keepFile);
    else if (arg == "--log") in.fileName(&a.logFile);
    else if (arg == "--report") in.fileName(&a.reportFile);
    else return false;
    return true;
}

// Every argument in order: the shared options, then the command's own (own is
// false for one it does not know), then the world folder, which world takes.
template <class Own, class World>
void readArguments(int argc, char** argv, SharedArgs& a, const std::string& unknownTail, Own own, World world) {
    OptionReader in(argc, argv);
    while (in.next()) {
        const std::string& arg = in.arg();
        // Each handler consumes an option's value itself, so a word that gets past both was
        // claimed by neither. The order matters: own is not asked about an option the shared ones
        // took.
        if (sharedOption(in, a) || own(in)) continue;
        // A lone "-" and an empty argument are not options here and go to world.
        if (arg.size() > 1 && arg[0] == '-') throw UsageError{"unknown option " + arg + unknownTail};
        world(arg);
    }
}

// A whole number for option from low to high; what it is in words ("a whole
// number of chunks") goes into the refusal.
int64_t boundedNumber(const std::string& option, const std::string& text, int64_t low, int64_t high,
                      const std::string& what) {
    int64_t n = 0;
    // The range is looked at only after the parse succeeds, so text that is no number and a number
    // out of range end in the same refusal. Both bounds are allowed values.
    if (!parseInt64(text, &n) || n < low || n > high)
        throw UsageError{option + " needs " + what + ", got \"" + text + "\""};
    return n;
}

// The options only a trim or a live backup takes; false for any other.
bool trimOption(OptionReader& in, Args& a) {
    const std::string& arg = in.arg();
    if (arg == "--optimize") in.flag(&a.optimize);
    else if (arg == "--optimize-level") {
        // The optional records that the option was given, so "default" still counts as given in
        // the later checks, even though it names the level used anyway.
        if (a.optimizeLevel) throw UsageError{"--optimize-level is given twice"};
        const std::string text = in.value();
        if (text == "fast") a.optimizeLevel = OptimizeLevel::Fast;
        else if (text == "default") a.optimizeLevel = OptimizeLevel::Default;
        else throw UsageError{"--optimize-level needs fast or default, got \"" + text + "\""};
    } else if (arg == "--live-backup") in.flag(&a.liveBackup);
    else if (arg == "--keep-backups") {
        const std::string text = in.value();
        if (a.keepBackups) throw UsageError{"--keep-backups is given twice"};
        a.keepBackups = boundedNumber(arg, text, 1, 10000, "a whole number of backups from 1 to 10000");
    } else if (arg == "--repair") in.flag(&a.repair);
    else if (arg == "--verify") in.flag(&a.verify);
    else if (arg == "--max-unpacked")
        a.maxUnpackedMB = uint64_t(boundedNumber(arg, in.value(), 1, int64_t(1) << 30, "a whole number of megabytes"));
    else if (arg == "--out") {
        if (a.outFile) throw UsageError{"--out is given twice"};
        a.outFile = in.value();
        // The ending is required because --out writes an archive; the build's support for archives
        // is tested here too, before any work starts.
        if (a.outFile->size() < 9 || !isArchiveName(*a.outFile))
            throw UsageError{"--out needs a file name ending in .mcworld"};
        if (!mcworldSupported()) throw UsageError{"this build cannot write .mcworld files (--out)"};
    } else if (arg == "--built-blocks") in.fileName(&a.builtBlocksFile);
    else if (arg == "--min-blocks") {
        const std::string text = in.value();
        if (a.minBlocks) throw UsageError{"--min-blocks is given twice"};
        a.minBlocks = boundedNumber(arg, text, 1, int64_t(terrain::kMaxMinBlocks),
                                    "a whole number of blocks from 1 to " + std::to_string(terrain::kMaxMinBlocks));
    } else if (arg == "--keep-from-world") parseKinds(in.value(), &a);
    else if (arg == "--radius")
        a.radiusChunks = boundedNumber(arg, in.value(), 0, kMaxCircleRadius / 16,
                                       "a whole number of chunks from 0 to " + std::to_string(kMaxCircleRadius / 16));
    else if (arg == "--margin") {
        const std::string text = in.value();
        int64_t m = 0;
        // The range belongs to checkMargin, which answers with an empty string when the margin is
        // fine, so boundedNumber is not used here.
        if (!parseInt64(text, &m) || !checkMargin(m).empty())
            throw UsageError{"--margin needs a whole number of chunks from 0 to " + std::to_string(kMaxMargin) +
                             ", got \"" + text + "\""};
        a.margin = m;
    }
    else return false;
    return true;
}

// A world in use is only ever read: every option that would change it is refused.
void checkLiveBackup(const Args& a) {
    // Options held as optionals are refused for being given at all, whatever their value:
    // "--margin 0" is turned down like "--margin 5".
    if (a.dims[0] || a.dims[1] || a.dims[2] || a.keepFile || a.worldKinds || a.evidenceKinds || a.margin ||
        a.builtBlocksFile || a.minBlocks || a.optimize || a.optimizeLevel || a.repair || a.dryRun || a.backup ||
        a.verify)
        throw UsageError{"--live-backup only backs the world up; it takes no trim options (a world in use is "
                         "never trimmed)"};
    if (isArchiveName(a.world)) throw UsageError{"--live-backup backs up a world folder, not a .mcworld file"};
    // With --out the backup is packed into a file, so there is no new numbered folder to count the
    // older ones against.
    if (a.keepBackups && a.outFile) throw UsageError{"--keep-backups removes older backup folders; --out makes none"};
}

// The options of a trim that only make sense together, and the archive's rules.
void checkTrim(const Args& a) {
    const bool named = a.dims[0] || a.dims[1] || a.dims[2];
    if (a.keepBackups && !a.backup) throw UsageError{"--keep-backups is for --backup or --live-backup"};
    if (a.optimizeLevel && !a.optimize) throw UsageError{"--optimize-level is for --optimize, which is not given"};
    // --optimize or --repair is work enough without an area; --verify alone is not.
    if (!named && !a.optimize && !a.keepFile && !a.repair)
        throw UsageError{"nothing to do: name at least one of --overworld, --nether, --end, --keep, or give --optimize"};
    // Being given is what counts, so --min-blocks is refused without the built kind even when it
    // repeats the default.
    if ((a.builtBlocksFile || a.minBlocks) && !(a.evidenceKinds & (1u << terrain::kBuilt)))
        throw UsageError{"--built-blocks and --min-blocks choose what counts as built: give --keep-from-world built"};
    // Needed besides the check for nothing to do, which "--optimize --margin 2" passes although
    // there is no dimension for the margin to widen.
    if ((a.worldKinds || a.evidenceKinds || a.margin) && !named && !a.keepFile)
        throw UsageError{"--keep-from-world and --margin add to the dimensions a trim names: give --overworld, "
                         "--nether, --end or --keep too"};
    if (a.dryRun && a.backup) throw UsageError{"--dry-run changes no file, so it cannot make a --backup"};
    if (a.dryRun && a.outFile) throw UsageError{"--dry-run changes no file, so it has nothing to pack into --out"};
    const bool archive = isArchiveName(a.world);
    if (archive && !mcworldSupported()) throw UsageError{"this build cannot read .mcworld files"};
    // A dry run writes no archive, so it may read a .mcworld without --out; the two together were
    // refused above.
    if (archive && !a.outFile && !a.dryRun)
        throw UsageError{"a .mcworld file is never changed: name the trimmed copy with --out FILE.mcworld"};
    if ((archive || a.outFile) && a.backup)
        throw UsageError{"--out leaves the world as it is, so --backup has nothing to protect"};
}

Args parseTrim(int argc, char** argv) {
    Args a;
    // Kept apart from a.world because the word given may be empty: "" followed by "w" is then
    // reported as two worlds, and "" alone as none.
    bool haveWorld = false;
    readArguments(
        argc, argv, a, "", [&](OptionReader& in) { return trimOption(in, a); },
        [&](const std::string& word) {
            if (haveWorld)
                throw UsageError{"only one world folder can be given, got \"" + a.world + "\" and \"" + word + "\""};
            a.world = word;
            haveWorld = true;
        });
    if (!haveWorld || a.world.empty()) throw UsageError{"no world folder given"};
    // Waits for the whole line, since --live-backup may come after the options it forbids.
    if (a.liveBackup) checkLiveBackup(a);
    else checkTrim(a);
    return a;
}

RestoreArgs parseRestore(int argc, char** argv) {
    RestoreArgs a;
    bool haveSource = false;
    // Returns false for an option it does not know, as readArguments expects. A trim option such
    // as --optimize therefore ends as "unknown option --optimize for --restore-from".
    const auto own = [&](OptionReader& in) {
        const std::string& arg = in.arg();
        if (arg == "--restore-from") {
            if (haveSource) throw UsageError{"--restore-from is given twice"};
            a.source = normalizeWorldPath(in.value());
            if (a.source.empty()) throw UsageError{"--restore-from needs a backup folder"};
            haveSource = true;
        } else if (arg == "--replace") in.flag(&a.replace);
        else if (arg == "--any-seed") in.flag(&a.anySeed);
        else return false;
        return true;
    };
    readArguments(argc, argv, a, " for --restore-from", own, [&](const std::string& word) {
        if (!a.world.empty()) throw UsageError{"only one world folder can be given"};
        // Normalized as it is read, like the source above, whereas parseTrim keeps its world as
        // typed.
        a.world = normalizeWorldPath(word);
    });
    if (a.world.empty()) throw UsageError{"no world folder given"};
    // A keep file counts as an area here by being named; its contents are not read at this stage.
    if (!a.dims[0] && !a.dims[1] && !a.dims[2] && !a.keepFile)
        throw UsageError{"--restore-from needs an area: name --overworld, --nether, --end or --keep"};
    if (a.dryRun && a.backup) throw UsageError{"--dry-run changes no file, so it cannot make a --backup"};
    return a;
}

// The command the words name, whatever their place, before an option is read:
// a restore is any line with --restore-from; --help, --version and --list are
// answered even as another option's value.
Command commandOf(int argc, char** argv, bool* restore) {
    bool list = false;
    *restore = false;
    int helpAt = 0, versionAt = 0;  // the first, or 0
    // Runs from the last word to the first, so helpAt and versionAt end on the earliest
    // occurrence. Zero can mean "none" because index 0 is the program's name and is not visited.
    for (int i = argc - 1; i >= 1; --i) {
        const std::string word = argv[i];
        if (word == "--restore-from" || word.rfind("--restore-from=", 0) == 0) *restore = true;
        if (word == "--help" || word == "-h") helpAt = i;
        if (word == "--version") versionAt = i;
        if (word == "--list") list = true;
    }
    // In a restore only help takes precedence. --version and --list are left to parseRestore,
    // which knows neither as an option.
    if (*restore) return helpAt ? Command::Help : Command::Restore;
    // Whichever comes first is answered: "--version --help" has versionAt 1 and helpAt 2, so it
    // prints the version.
    if (helpAt && (!versionAt || helpAt < versionAt)) return Command::Help;
    if (versionAt) return Command::Version;
    if (list) {
        // Exactly the program's name and --list; "--list --quiet" makes argc 3 and is refused.
        if (argc != 2) throw UsageError{"--list takes no world folder or other options"};
        return Command::List;
    }
    return Command::Trim;
}

}  // namespace

CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine line;
    try {
        bool restore = false;
        line.command = commandOf(argc, argv, &restore);
        // Set before the arguments are parsed, so that an error thrown by parseRestore is already
        // paired with the restore's usage.
        if (restore) line.usage = kRestoreUsage;
        if (line.command == Command::Restore) line.restore = parseRestore(argc, argv);
        if (line.command == Command::Trim) {
            line.trim = parseTrim(argc, argv);
            // commandOf does not look for --live-backup, so such a run is parsed as a trim and
            // renamed only once its options have passed.
            if (line.trim.liveBackup) line.command = Command::LiveBackup;
        }
    } catch (const UsageError& e) {
        // Replaces the command commandOf had chosen, so a caller does not start a run on the
        // default arguments left behind by the throw.
        line.command = Command::Invalid;
        line.error = e.message;
    }
    return line;
}

std::string normalizeWorldPath(std::string path) {
    // Done first, so the loop has only "/" to look for. It strips repeated slashes, "worlds/a//"
    // becoming "worlds/a", but stops at one character so that "/" stays the root.
    path = platform::forwardSlashes(std::move(path));
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
