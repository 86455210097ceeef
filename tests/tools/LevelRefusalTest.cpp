// A level that lint refuses is not played, whether it is named by --level or given as --scene:
// the run says what is wrong and exits 1 before its first frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/TempFolder.h"
#include "support/GameBinaryTest.h"

namespace {

namespace fs = std::filesystem;

// Runs the real executable as a shell command and judges it by its exit status and by what it
// printed. Play adds the options of a short headless run and hands over to Run, which gathers both
// output streams in a file and reads them into log. Each run replaces log, so its text must be
// checked before the next one. DataWithAFlatFloor supplies a data folder in which a single level
// is broken. The paths are relative, so the tests need a working directory that holds data and
// tests.
class LevelRefusal : public testing_support::GameBinaryTest {
  protected:
    // The run's exit status, with what it logged in `log`.
    int Play(const std::string& arguments) {
        return Run(binary_ + " --headless --frames 2 " + arguments);
    }
    int Run(const std::string& command) {
        const std::string out = (folder_ / "log.txt").string();
        // The order of the redirections matters: stdout goes to the file first, then stderr is
        // sent to the same place.
        const int status = std::system((command + " > " + out + " 2>&1").c_str());
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        log = text.str();
        // std::system returns a wait status, not the exit code: on Linux an exit with 1 comes back
        // as 256. A command that did not exit normally gives -1, which no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The game's data with the first level's floor flattened to nothing.
    fs::path DataWithAFlatFloor() {
        const fs::path data = folder_ / "data";
        fs::create_directories(data / "levels" / "Alpha");
        // Links are enough for what stays unchanged. The targets are made absolute because a
        // relative one would be looked up from the link's own folder. "levels" is skipped, as a
        // real folder of that name was made above.
        for (const auto& entry : fs::directory_iterator("data")) {
            if (entry.path().filename() != "levels")
                fs::create_directory_symlink(fs::absolute(entry.path()),
                                             data / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator("data/levels")) {
            if (entry.path().filename() != "Alpha")
                fs::create_directory_symlink(fs::absolute(entry.path()),
                                             data / "levels" / entry.path().filename());
        }
        // These are copied and not linked, because level_1.json is rewritten below and writing
        // through a link would change the game's own data.
        for (const auto& entry : fs::directory_iterator("data/levels/Alpha"))
            fs::copy_file(entry.path(), data / "levels" / "Alpha" / entry.path().filename());
        const fs::path first = data / "levels" / "Alpha" / "level_1.json";
        std::ifstream in(first);
        std::stringstream text;
        text << in.rdbuf();
        std::string level = text.str();
        const std::string floor = R"("scale": [16, 1, 36])";
        // The floor is found by its exact text, spaces included. If that text is gone, this
        // message gives the reason before the replace below throws.
        EXPECT_NE(level.find(floor), std::string::npos) << "the first level's floor moved";
        level.replace(level.find(floor), floor.size(), R"("scale": [16, 0, 36])");
        std::ofstream(first) << level;
        return data;
    }

    TempFolder folder_;
    std::string log;
};

TEST_F(LevelRefusal, ALevelWithFaultsIsNotPlayedByItsNumber) {
    const std::string data = DataWithAFlatFloor().string();
    EXPECT_EQ(Play("--data " + data + " --level Alpha/1"), 1) << log;
    EXPECT_NE(log.find("level_1.json: /children/0/scale: a scale is three finite numbers above "
                       "zero, not [16, 0, 36]"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("cannot start: level Alpha/1 has 1 fault"), std::string::npos) << log;
    // Only level_1.json was changed, so another level in the same folder must still start.
    EXPECT_EQ(Play("--data " + data + " --level Alpha/2"), 0) << "the others play: " << log;
}

TEST_F(LevelRefusal, ALevelWithFaultsIsNotSearchedButNamedSo) {
    const std::string data = DataWithAFlatFloor().string();
    // Goes to Run directly, since solve is a command of its own and takes none of Play's options.
    const std::string command = binary_ + " --data " + data + " solve Alpha/1 --budget 1 --out " +
                                (folder_ / "out.json").string();
    EXPECT_EQ(Run(command), 1) << log;
    EXPECT_NE(log.find("Alpha/1: its level file has 1 fault (above), as lint finds"),
              std::string::npos)
        << log;
    // A level that exists but has faults must not be reported as missing.
    EXPECT_EQ(log.find("no such level"), std::string::npos) << log;
}

TEST_F(LevelRefusal, ALevelWithFaultsIsNotPlayedAsAScene) {
    EXPECT_EQ(Play("--scene tests/tools/fixtures/sizes.json"), 1) << log;
    EXPECT_NE(log.find("cannot start: tests/tools/fixtures/sizes.json has 11 faults"),
              std::string::npos)
        << log;
    // A sound level given the same way plays, so it is the faults that stop the first run and not
    // the use of --scene.
    EXPECT_EQ(Play("--scene data/levels/Alpha/level_1.json"), 0) << log;
}

}  // namespace
