/*
 * Runs the built trimmer as a separate process and checks how it lists worlds, through its exit
 * code, standard output and standard error. Each test makes its own temporary home, and the list
 * test fills it with small worlds whose name files carry fixed times. The process sees only the
 * environment put together here, so worlds on the developer's own computer can't get into the
 * result. Output is compared byte for byte, which covers order, separators and time format
 * together.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/run_tool.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

const std::string kTrim = std::string(TESSELLON_BIN_DIR) + "/tessellon-trim";

struct Outcome {
    int code;
    std::string out, err;
};

// Runs the trimmer with only the environment a world search may look at.
Outcome run(const TempDir& home, const std::vector<std::string>& args, const std::string& xdgDataHome = "") {
    testsupport::ToolOptions options;
    options.cleanEnvironment = true;
    // A fixed time zone makes the printed times the same on every machine.
    options.env = {"TZ=UTC", "HOME=" + (home.path() / "home").string()};
    if (!xdgDataHome.empty()) options.env.push_back("XDG_DATA_HOME=" + xdgDataHome);
    std::vector<std::string> argv{kTrim};
    argv.insert(argv.end(), args.begin(), args.end());
    const testsupport::ToolResult r = testsupport::runTool(argv, options);
    return {r.exitCode, r.out, r.err};
}

fs::path makeWorld(const fs::path& location, const std::string& folder, const std::string& name, time_t written) {
    const fs::path dir = location / folder;
    fs::create_directories(dir);
    std::ofstream(dir / "levelname.txt", std::ios::binary) << name;
    std::ofstream(dir / "level.dat", std::ios::binary) << "level";
    // The time is set after both files are written, because a later write would replace it. The
    // list is sorted by this time and prints it.
    const struct timespec times[2] = {{written, 0}, {written, 0}};
    utimensat(AT_FDCWD, (dir / "levelname.txt").c_str(), times, 0);
    return dir;
}

}  // namespace

TEST(TrimList, PrintsTheWorldsOfEveryLocationNewestFirst) {
    TempDir home("trimlist");
    const fs::path xdg = home.path() / "xdg";
    const fs::path launcher = xdg / "mcpelauncher/games/com.mojang/minecraftWorlds";
    const fs::path flatpak = home.path() / "home/.var/app/io.mrarm.mcpelauncher/data/mcpelauncher/games/com.mojang/minecraftWorlds";
    const fs::path a = makeWorld(launcher, "aaaa", "Älpha", 1704164640);      // 2024-01-02 03:04 UTC
    const fs::path b = makeWorld(flatpak, "bbbb", "Beta 世界", 1749283740);   // 2025-06-07 08:09 UTC
    // A name file ending in a line break must not break the one-world-per-line output.
    const fs::path c = makeWorld(launcher, "cccc", "Gamma\tworld\r\n", 1683356880);  // 2023-05-06 07:08 UTC
    // A folder without the world files must be left out of the list.
    fs::create_directories(launcher / "not-a-world");

    const Outcome o = run(home, {"--list"}, xdg.string());
    EXPECT_EQ(o.code, 0) << o.err;
    // Tabs separate the three fields, so the tab inside the third name is printed as a space and
    // its line break is dropped.
    EXPECT_EQ(o.out, "2025-06-07 08:09\tBeta 世界\t" + b.string() + "\n" +
                     "2024-01-02 03:04\tÄlpha\t" + a.string() + "\n" +
                     "2023-05-06 07:08\tGamma world\t" + c.string() + "\n");

    // With no location on this computer the list is empty, and says why on stderr.
    fs::remove_all(xdg);
    // Removes the second location too; with either one left, the list would not be empty.
    fs::remove_all(home.path() / "home/.var");
    const Outcome none = run(home, {"--list"}, xdg.string());
    EXPECT_EQ(none.code, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err, "");
}

TEST(TrimList, TakesNoWorldOrOtherOption) {
    TempDir home("trimlist");
    const std::vector<std::vector<std::string>> cases = {
        {"--list", "some-world"},
        {"some-world", "--list"},
        {"--list", "--optimize"},
        {"--list", "--list"},
    };
    for (const auto& args : cases) {
        const Outcome o = run(home, args);
        // Both orders are refused with code 2, and nothing goes to standard output, where a script
        // would take it for worlds.
        EXPECT_EQ(o.code, 2) << args[0] << " " << args[1];
        EXPECT_EQ(o.out, "") << args[0] << " " << args[1];
    }
}
