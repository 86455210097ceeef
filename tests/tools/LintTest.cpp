// `flickboard lint`: the game's data passes, and each fault of the broken fixtures is named with
// its file and JSON path, one a line, without a crash.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Linter.h"
#include "engine/core/Log.h"

namespace {

// Runs the linter inside the test process and compares its report, line by line, with what is
// expected. Lint captures standard output around app::RunLint and returns the exit code with the
// output split into lines, and the tests work on that pair. A run without faults gives 0 and no
// lines; one with faults gives 1 and one line per fault. The fixture paths are relative, so the
// working directory must be the one that holds tests and data.
struct Linted {
    int exitCode;
    std::vector<std::string> lines;
};

// An empty list names no file, which makes the run check the game's data folder instead.
Linted Lint(std::vector<std::string> files) {
    app::Options options;
    options.dataDir = FLICKBOARD_DATA_DIR;
    options.lintFiles = std::move(files);
    testing::internal::CaptureStdout();
    int code = app::RunLint(options);
    std::istringstream out(testing::internal::GetCapturedStdout());
    // Leaves the log's echo on for whatever runs next in this process, however the lint run has
    // set it.
    engine::Log::SetEcho(true);
    Linted linted{code, {}};
    // getline drops the line ends, and a final one adds no empty line, so silent output gives an
    // empty list.
    for (std::string line; std::getline(out, line);)
        linted.lines.push_back(line);
    return linted;
}

const std::string FIXTURES = "tests/tools/fixtures/";

TEST(Lint, TheGamesDataPasses) {
    Linted linted = Lint({});
    EXPECT_EQ(linted.exitCode, 0);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(linted.lines.empty()) << linted.lines.front();
}

TEST(Lint, EachFaultIsNamedWithItsFileAndJsonPath) {
    struct Case {
        std::string file;
        std::vector<std::string> lines;  // each the start of one line of the report, in order
    };
    // The lines stand in the order of the report, which is not always the order of the objects: in
    // sizes.json child 11 comes before child 8, and child 7 appears twice, for its radius and
    // later for its mass. Each line leaves out the fixture folder, which the comparison below puts
    // in front.
    const std::vector<Case> cases = {
        {"syntax.json", {"syntax.json: line 3, column 1: invalid JSON"}},
        {"not_an_object.json", {"not_an_object.json: /: a template must be a JSON object"}},
        {"unknown.json",
         {"unknown.json: /children/0/prefab: no template named \"walls/no_such_wall\"",
          "unknown.json: /children/1/components/0/type: unknown component type "
          "\"NoSuchComponent\"",
          "unknown.json: /children/2/components/0/sise: unknown field \"sise\"",
          "unknown.json: /children/3/components/0/isTrigger: expected true or false",
          "unknown.json: /children/4/components/0/buttonMesh: reference \"Nowhere\" names no "
          "object"}},
        {"rules.json",
         {"rules.json: /: a level has exactly one starting point, this one has 2",
          "rules.json: /children/0: the starting point's queue of carroms is empty",
          "rules.json: /: a level needs at least one end point",
          "rules.json: /children/0: a starting point must be a leaf of the level",
          "rules.json: /children/2/children/0: a coin must be a leaf of the level",
          "rules.json: /: a level holds at most 5 coins, this one has 6"}},
        {"switches.json",
         {"switches.json: /children/3: wired to Wall, which has no enabled transformation",
          "switches.json: /children/4: a polar links only other posts of its level",
          "switches.json: /children/5: the blower faces no surface within 256 units"}},
        {"catalogue.json",
         {"catalogue.json: /objects/0/components/0/chapters/1/chapter: chapter 2 must be Beta, "
          "not Gamma",
          "catalogue.json: /objects/0/components/0/chapters/2/requiredStars: a chapter needs "
          "more stars than the one before (3 after 3)"}},
        {"sizes.json",
         {"sizes.json: /children/2/layer: a wall belongs on the walls' layer 12",
          "sizes.json: /children/3/scale: a scale is three finite numbers above zero, not "
          "[4, 0, 4]",
          "sizes.json: /children/4/scale: a scale is three finite numbers above zero, not "
          "[-1, 1, 1]",
          "sizes.json: /children/5/scale: scaled to [1, 1, 3e+38], beyond 10000 units",
          "sizes.json: /children/6/position: placed at [0, 0, 1000000], beyond 10000 units",
          "sizes.json: /children/11/components/0/expandSequence/1/expansion: step 2 of "
          "Expanding grows to a scale of [0, 1, 1]",
          "sizes.json: /children/8/components/0/size: BoxCollider size must be finite and above "
          "zero, not [1, -2, 1]",
          "sizes.json: /children/10/components/0/size: BoxCollider size [200, 1, 1] spans "
          "[20000, 1, 100] in the world",
          "sizes.json: /children/7/components/0/radius: SphereCollider radius must be finite "
          "and above zero, not 0",
          "sizes.json: /children/9/components/0/height: CapsuleCollider height must be finite "
          "and above zero, not 0",
          "sizes.json: /children/7/components/1/mass: a rigid body's mass must be above zero, "
          "not -1"}},
        {"missing.json", {"missing.json: /: no template named"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Linted linted = Lint({FIXTURES + c.file});
        EXPECT_EQ(linted.exitCode, 1);
        // The counts must agree before the loop indexes both lists, and an unexpected extra fault
        // fails here too. Being fatal, it ends the test, so the cases after it are not run.
        ASSERT_EQ(linted.lines.size(), c.lines.size());
        // rfind with position 0 can only match at the very start, so this checks a prefix. The
        // expected text may stop early, as "no template named" does, and the rest of the line is
        // left open.
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(linted.lines[i].rfind(FIXTURES + c.lines[i], 0), 0u) << linted.lines[i];
    }
}

TEST(Lint, SeveralFilesAreReportedTogether) {
    Linted linted = Lint({FIXTURES + "catalogue.json", "data/levels/Alpha/level_1.json",
                          FIXTURES + "not_an_object.json"});
    EXPECT_EQ(linted.exitCode, 1);
    // Two faults from the catalogue, none from the level and one from the last file. The sound
    // file between them neither adds a line nor ends the run.
    EXPECT_EQ(linted.lines.size(), 3u);
}

// A name that is there but is no file is told as what it is, not as a file that is missing: a
// pipe would otherwise be opened and wait for a writer for ever.
TEST(Lint, WhatIsNoFileIsToldSo) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lint-no-file";
    // The folder has a fixed name, so a run that stopped halfway may have left it behind, and
    // mkfifo fails on a name that already exists.
    std::filesystem::remove_all(folder);
    // A folder with a .json name, so that the ending alone cannot pass it off as a file.
    std::filesystem::create_directories(folder / "folder.json");
    const std::string pipe = (folder / "pipe.json").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {(folder / "folder.json").string(), "is a folder, not a file"},
        {pipe, "is not a regular file (a pipe, a device or a socket)"},
        {"/dev/null", "is not a regular file (a pipe, a device or a socket)"},
    };
    for (const auto& c : cases) {
        Linted linted = Lint({c.file});
        EXPECT_EQ(linted.exitCode, 1);
        // Fatal, because the next line reads the first entry.
        ASSERT_EQ(linted.lines.size(), 1u) << c.file;
        // Compared whole and not as a prefix, so nothing may follow the message.
        EXPECT_EQ(linted.lines[0], c.file + ": /: " + c.message);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
