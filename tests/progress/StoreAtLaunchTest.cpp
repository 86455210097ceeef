// The real executable started on preference files it must treat with care: a store holding
// bytes that are not text, and a path that is no store of ours.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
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

// A real game held at its start: it has opened its store and waits for its input script on a
// pipe, until Finish() hands it the script.
class HeldGame {
  public:
    HeldGame(const std::string& command, const std::filesystem::path& pipe) : pipe_(pipe) {
        if (mkfifo(pipe.c_str(), 0600) != 0)
            return;
        running_ = std::thread([this, command] {
            status_ = std::system((command + " --input " + pipe_.string()).c_str());
        });
        // A writer's open that does not wait succeeds once the game waits to read.
        for (int i = 0; i < 1000 && fd_ < 0; ++i) {
            fd_ = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd_ < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~HeldGame() { Finish(""); }

    bool waiting() const { return fd_ >= 0; }

    // Hands over the script and waits for the game to end; its exit status.
    int Finish(const std::string& script) {
        if (fd_ >= 0) {
            fcntl(fd_, F_SETFL, 0);
            EXPECT_EQ(write(fd_, script.data(), script.size()),
                      static_cast<ssize_t>(script.size()));
            close(fd_);
            fd_ = -1;
        }
        if (running_.joinable())
            running_.join();
        return status_;
    }

  private:
    std::filesystem::path pipe_;
    std::thread running_;
    int fd_ = -1;
    int status_ = -1;
};

std::string Solution(const std::string& level) {
    std::ifstream in("data/solutions/" + level + ".json");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two real games on one store: while the first is held at its start, the second refuses the
// store; the first then wins a level, and its win is what the store holds.
TEST_F(StoreAtLaunch, ASecondGameOnTheStoreRefusesItAndTheFirstKeepsItsWin) {
    const std::filesystem::path prefs = folder_ / "prefs.sqlite";
    const std::string game = binary_ + " --headless --level Alpha/1 --prefs " + prefs.string();
    HeldGame first(game + " > " + (folder_ / "first.txt").string() + " 2>&1", folder_ / "input");
    ASSERT_TRUE(first.waiting());
    EXPECT_TRUE(HeldByAGame(prefs));

    const int second =
        std::system((game + " > " + (folder_ / "out.txt").string() + " 2>&1").c_str());
    EXPECT_NE(second, 0);
    EXPECT_NE(Output().find("another running game has them open"), std::string::npos) << Output();

    EXPECT_EQ(first.Finish(Solution("Alpha/1")), 0);
    auto store = engine::OpenPreferenceFile(prefs);
    ASSERT_NE(store, nullptr);
    ASSERT_FALSE(store->GetString("Alpha").empty());
    EXPECT_EQ((static_cast<unsigned char>(store->GetString("Alpha")[0]) >> 1) & 3, 3);
}

// Another program takes the store's write lock after the game opened it: every save of the
// run fails (after its wait), and the run says so and fails instead of ending as a success.
TEST_F(StoreAtLaunch, ARunWhoseSavesFailedExitsWithTheReason) {
    const std::filesystem::path prefs = folder_ / "prefs.sqlite";
    HeldGame game(binary_ + " --headless --level Alpha/1 --prefs " + prefs.string() + " > " +
                      (folder_ / "out.txt").string() + " 2>&1",
                  folder_ / "input");
    ASSERT_TRUE(game.waiting());
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(prefs.c_str(), &holder), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_NE(game.Finish(Solution("Alpha/1")), 0);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_NE(Output().find("of the progress failed (database is locked)"), std::string::npos)
        << Output();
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
