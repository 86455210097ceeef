// The real executable started on preference files it must treat with care: a store holding
// bytes that are not text, and a path that is no store of ours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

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
