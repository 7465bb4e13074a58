// Mutates copies of a small world thousands of times (the same mutations and
// judgement as the damaged-world test in ./test, for longer) and prints what the
// dry run made of them, by file and kind of mutation.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "damage_util.h"

namespace fs = std::filesystem;

// Parses the options, rebuilds the work folder, makes one intact world there and runs judgeOne
// once per mutation. A single generator seeded from --seed serves the whole run. Each judgement is
// tallied under its kind of file and mutation and in the total, and the table is printed at the
// end. The exit status is 1 when any mutation changed files, gave wrong content or raised a false
// alarm, 2 for bad arguments, and 0 otherwise.
int main(int argc, char** argv) {
    uint64_t mutations = 5000, seed = 1;
    std::string dir = "bench-damage";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i on to the operand, so the loop does not read it as an option of its own.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--mutations") mutations = std::strtoull(value().c_str(), nullptr, 10);
        else if (a == "--seed") seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (a == "--dir") dir = value();
        else {
            std::fprintf(stderr, "usage: %s [--mutations N] [--seed S] [--dir DIR]\n", argv[0]);
            return 2;
        }
    }
    // Whatever --dir names is deleted here and again at the end, so it must not hold anything
    // worth keeping.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const damage::Intact intact = damage::makeIntact(fs::path(dir) / "intact");
    damage::Rng rng(seed);

    struct Counts {
        uint64_t runs = 0, damaged = 0, completed = 0, otherFailure = 0;
        uint64_t filesChanged = 0, wrongContent = 0, falseAlarm = 0, unseenDamage = 0;
    };
    std::map<std::string, Counts> byKind;
    Counts total;
    const auto t0 = std::chrono::steady_clock::now();
    for (uint64_t i = 0; i < mutations; ++i) {
        damage::Mutation m;
        const damage::Judgement j = damage::judgeOne(intact, fs::path(dir) / "work", rng, &m);
        // Reduces a file name to its type: "000005.ldb" gives "ldb", "MANIFEST-000004" gives
        // "MANIFEST", and a name with neither dash nor dot, such as "CURRENT", is kept whole.
        std::string type = m.file.substr(0, m.file.find('-'));
        const size_t dot = m.file.rfind('.');
        if (dot != std::string::npos) type = m.file.substr(dot + 1);
        // The map creates a zeroed row the first time a kind turns up, so no list of kinds has to
        // be kept here.
        for (Counts* c : {&byKind[type + " " + m.what], &total}) {
            ++c->runs;
            c->damaged += j.damaged;
            c->completed += j.completed;
            // Counts runs that neither reported damage nor completed.
            c->otherFailure += !j.damaged && !j.completed;
            c->filesChanged += j.filesChanged;
            c->wrongContent += j.wrongContent;
            c->falseAlarm += j.falseAlarm;
            c->unseenDamage += j.unseenDamage;
        }
        // Unseen damage is only tallied: it prints no problem line and does not affect the exit
        // status.
        if (j.filesChanged || j.wrongContent || j.falseAlarm)
            std::printf("problem at %llu: %s %s at %llu%s%s%s\n", (unsigned long long)i, m.what.c_str(),
                        m.file.c_str(), (unsigned long long)m.offset, j.filesChanged ? " files-changed" : "",
                        j.wrongContent ? " wrong-content" : "", j.falseAlarm ? " false-alarm" : "");
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%-22s %7s %8s %9s %7s %8s %8s %7s %7s\n", "file mutation", "runs", "damaged", "completed", "other",
                "changed", "wrong", "alarm", "unseen");
    auto row = [](const std::string& name, const Counts& c) {
        std::printf("%-22s %7llu %8llu %9llu %7llu %8llu %8llu %7llu %7llu\n", name.c_str(),
                    (unsigned long long)c.runs, (unsigned long long)c.damaged, (unsigned long long)c.completed,
                    (unsigned long long)c.otherFailure, (unsigned long long)c.filesChanged,
                    (unsigned long long)c.wrongContent, (unsigned long long)c.falseAlarm,
                    (unsigned long long)c.unseenDamage);
    };
    // The map is ordered by name, so the rows for one file type come out together.
    for (const auto& [name, c] : byKind) row(name, c);
    row("total", total);
    std::printf("%.1f s, %.0f mutations/s; changed/wrong/alarm must be 0; unseen = completed dry runs over damage "
                "a verified read finds\n",
                secs, double(total.runs) / secs);
    fs::remove_all(dir);
    return total.filesChanged + total.wrongContent + total.falseAlarm == 0 ? 0 : 1;
}
