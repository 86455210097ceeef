// The real executable started on preference files it must treat with care: a store holding
// bytes that are not text, and a path that is no store of ours.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/data/Json.h"
#include "engine/platform/PreferenceFile.h"
#include "platform/TempFolder.h"
#include "support/GameBinaryTest.h"

namespace {

using engine::Json;

class StoreAtLaunch : public testing_support::GameBinaryTest {
  protected:
    // One headless launch of the main scene on `prefs`; returns the exit status.
    int Launch(const std::filesystem::path& prefs) {
        std::string command = binary_ + " --headless --frames 30 --scene data/scenes/main.json" +
                              " --prefs " + prefs.string() + " --state " + state_.string() + " > " +
                              (folder_ / "out.txt").string() + " 2>&1";
        return std::system(command.c_str());
    }
    std::string Output() {
        std::ifstream in(folder_ / "out.txt");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempFolder folder_;
    std::filesystem::path state_ = folder_ / "state.json";
};

TEST_F(StoreAtLaunch, SavedBytesThatAreNotTextReachTheLogAndDumpEscaped) {
    const std::filesystem::path prefs = folder_ / "prefs.sqlite";
    {
        auto store = engine::OpenPreferenceFile(prefs);
        ASSERT_NE(store, nullptr);
        store->SetInt("savefile_version", 15);
        store->SetString("Alpha", "\x01");
        store->SetString("last_chapter", "Al\xffpha\xc3");
        store->SetInt("last_level", 0);
        ASSERT_TRUE(store->Save());
    }
    ASSERT_EQ(Launch(prefs), 0) << Output();
    std::ifstream in(state_);
    Json dump = Json::parse(in);
    EXPECT_EQ(dump["chapter"], "Alpha");
    Json texts = Json::array();
    for (const Json& line : dump["log"])
        texts.push_back(line["text"]);
    EXPECT_NE(
        std::find(texts.begin(), texts.end(),
                  "the saved last chapter \"Al\\xffpha\\xc3\" is not a chapter; playing Alpha"),
        texts.end())
        << texts;
    // The store as it was is kept before the next save drops the name.
    EXPECT_TRUE(std::filesystem::exists(prefs.string() + ".bak-15"));
}

// Saved levels beyond the chapter's end (an update removed levels) stay in the store until the
// next full save; each launch keeps the store before dropping them, but one copy is enough.
TEST_F(StoreAtLaunch, AStoreWithTheSameUnreadableValueIsKeptOnce) {
    const std::filesystem::path prefs = folder_ / "prefs.sqlite";
    {
        auto store = engine::OpenPreferenceFile(prefs);
        ASSERT_NE(store, nullptr);
        store->SetInt("savefile_version", 15);
        store->SetString("Alpha", std::string(7, '\x03'));
        store->SetString("last_chapter", "Alpha");
        ASSERT_TRUE(store->Save());
    }
    ASSERT_EQ(Launch(prefs), 0) << Output();
    ASSERT_EQ(Launch(prefs), 0) << Output();
    EXPECT_TRUE(std::filesystem::exists(prefs.string() + ".bak-15"));
    EXPECT_FALSE(std::filesystem::exists(prefs.string() + ".bak-15-2"));
    EXPECT_NE(Output().find("kept as " + prefs.string() + ".bak-15 "), std::string::npos)
        << Output();
}

// Whether a running game holds `prefs`: its lock file cannot be locked alone.
bool HeldByAGame(const std::filesystem::path& prefs) {
    int fd = open((prefs.string() + ".lock").c_str(), O_RDWR | O_CLOEXEC);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    bool held = fd >= 0 && fcntl(fd, F_OFD_SETLK, &lock) != 0;
    if (fd >= 0)
        close(fd);
    return held;
}

// Two real games on one store: the first is held at its start reading its input from a pipe,
// the second starts meanwhile and refuses the store; the first then wins a level, and its win
// is what the store holds.
TEST_F(StoreAtLaunch, ASecondGameOnTheStoreRefusesItAndTheFirstKeepsItsWin) {
    const std::filesystem::path prefs = folder_ / "prefs.sqlite";
    const std::filesystem::path pipe = folder_ / "input";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string game = binary_ + " --headless --level Alpha/1 --prefs " + prefs.string();
    int first = -1;
    std::thread running([&] {
        first = std::system((game + " --input " + pipe.string() + " > " +
                             (folder_ / "first.txt").string() + " 2>&1")
                                .c_str());
    });
    for (int i = 0; i < 500 && !HeldByAGame(prefs); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(HeldByAGame(prefs));

    const int second =
        std::system((game + " > " + (folder_ / "out.txt").string() + " 2>&1").c_str());
    {
        std::ofstream input(pipe);
        std::ifstream solution("data/solutions/Alpha/1.json");
        input << solution.rdbuf();
    }
    running.join();

    EXPECT_NE(second, 0);
    EXPECT_NE(Output().find("another running game has them open"), std::string::npos) << Output();
    EXPECT_EQ(first, 0);
    auto store = engine::OpenPreferenceFile(prefs);
    ASSERT_NE(store, nullptr);
    ASSERT_FALSE(store->GetString("Alpha").empty());
    EXPECT_EQ((static_cast<unsigned char>(store->GetString("Alpha")[0]) >> 1) & 3, 3);
}

TEST_F(StoreAtLaunch, AFolderNamedAsTheStoreIsLeftAsItWas) {
    const std::filesystem::path saves = folder_ / "saves";
    std::filesystem::create_directories(saves);
    std::ofstream(saves / "photo.jpg") << "jpeg";
    EXPECT_NE(Launch(saves), 0);
    EXPECT_NE(Output().find("preferences " + saves.string() + " cannot be used"), std::string::npos)
        << Output();
    EXPECT_TRUE(std::filesystem::is_regular_file(saves / "photo.jpg"));
    EXPECT_FALSE(std::filesystem::exists(saves.string() + ".damaged"));
}

}  // namespace
