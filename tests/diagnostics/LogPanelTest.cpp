// The on-screen log panel: what AppDebug raises reaches the label one line per frame, from any
// thread, and only in a development run.
#include <gtest/gtest.h>

#include <thread>

#include "engine/ui/Text.h"
#include "game/diagnostics/AppDebug.h"
#include "game/diagnostics/AppDebugLogger.h"
#include "game/game_flow/GameLoader.h"
#include "support/SceneFixture.h"

namespace {

using VantrelLib::Game::Debugging::AppDebugLogger;

// Raises lines through the static AppDebug entry points, steps the scene and reads what the
// panel's label shows. Lines wait in a queue and each frame moves one of them into the panel's
// list, from which the label is written, so the tests count their steps to match the lines raised.
// BuildPanel sets the development flag on shared static state before building, and most tests
// start with it.
class LogPanel : public testing_support::SceneFixture {
  protected:
    // A panel keeping `count` lines, in a development run unless told otherwise.
    void BuildPanel(int count, bool development = true) {
        AppDebug::state.development = development;
        auto result = Build(R"({"name": "DebugLog", "components": [
            {"type": "AppDebugLogger", "logMaxCount": )" +
                            std::to_string(count) + R"(, "txtLog": {"ref": "Panel/Text"}}],
          "children": [{"name": "Panel", "children": [
            {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
        ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        logger = scene().Find("DebugLog")->GetComponent<AppDebugLogger>();
        label = scene().Find("DebugLog/Panel/Text")->GetComponent<engine::Text>();
    }

    AppDebugLogger* logger = nullptr;
    engine::Text* label = nullptr;
};

// With room for three lines, five raised lines need five frames: the first shows "one", and by the
// fifth "one" and "two" have been dropped from the front.
TEST_F(LogPanel, KeepsTheLastLinesOldestFirstOnePerFrame) {
    BuildPanel(3);
    for (const char* line : {"one", "two", "three", "four", "five"})
        AppDebug::Log(line);
    Step(1);
    EXPECT_EQ(label->text, "one\n");
    Step(4);
    EXPECT_EQ(logger->logList, (std::vector<std::string>{"three", "four", "five"}));
    EXPECT_EQ(label->text, "three\nfour\nfive\n");
    // The entry points write the engine's log too, warnings and errors marked on the panel.
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "five"));
    AppDebug::LogError("it broke");
    AppDebug::LogErrorCall("SaveGame", "disk full");
    AppDebug::LogDoneCall("LoadGame");
    // Three frames for three new lines, which push out "three", "four" and "five" in turn.
    Step(3);
    EXPECT_EQ(label->text, "error: it broke\nerror: SaveGame: disk full\nLoadGame done\n");
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "SaveGame: disk full"));
}

TEST_F(LogPanel, TwoLinesOfOneFrameAppearOnTwoFrames) {
    BuildPanel(10);
    AppDebug::Log("first");
    AppDebug::LogWarning("second");
    Step(1);
    EXPECT_EQ(label->text, "first\n");
    Step(1);
    EXPECT_EQ(label->text, "first\nwarning: second\n");
}

TEST_F(LogPanel, ALineFromAnotherThreadReachesTheLabelOnTheMainThread) {
    BuildPanel(10);
    // Joining first means the line has surely been raised before the label is read, so the empty
    // label shows that raising alone doesn't write it.
    std::thread([] { AppDebug::Log("from a worker"); }).join();
    EXPECT_EQ(label->text, "");  // queued there, not written
    Step(1);
    EXPECT_EQ(label->text, "from a worker\n");
}

TEST_F(LogPanel, ClearEmptiesTheListAndTheLabelKeepsItsTextUntilTheNextLine) {
    BuildPanel(10);
    AppDebug::Log("old");
    Step(1);
    // Clear touches the list but not the label. The next line rewrites the label from the list,
    // which is why "old" is gone after one more frame.
    logger->Clear();
    EXPECT_TRUE(logger->logList.empty());
    EXPECT_EQ(label->text, "old\n");
    AppDebug::Log("new");
    Step(1);
    EXPECT_EQ(label->text, "new\n");
}

TEST_F(LogPanel, OutsideADevelopmentRunTheEntryPointsAreSilent) {
    BuildPanel(10, false);
    int raised = 0;
    // Counts raised lines at the source, so silence is checked there as well as on the label and
    // in the engine's log.
    AppDebug::AddLogged([&](const std::string&) { ++raised; });
    AppDebug::Log("quiet");
    AppDebug::LogWarning("quiet");
    AppDebug::LogError("quiet");
    AppDebug::LogDoneCall("Quiet");
    AppDebug::LogErrorCall("Quiet", "quiet");
    // Called directly too, as it must raise nothing outside a development run either.
    AppDebug::OnLogChanged();
    Step(2);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(label->text, "");
    // This holds only if building the panel and stepping it logged nothing as well.
    EXPECT_TRUE(engine::Log::Lines().empty());
}

// The development flag is not set here: the loader's isDebug alone makes the run a development
// one. The answer follows the field at once, with no frame stepped between the change and the
// second check.
TEST_F(LogPanel, ADebugModeSceneIsADevelopmentRun) {
    auto result = Build(R"({"name": "Game", "components": [{"type": "GameLoader",
        "isDebug": true}]})");
    ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    EXPECT_TRUE(AppDebug::IsDevelopment());
    scene().Find("Game")->GetComponent<controller::GameLoader>()->isDebug = false;
    EXPECT_FALSE(AppDebug::IsDevelopment());
}

TEST_F(LogPanel, ARemovedPanelHearsNoMore) {
    BuildPanel(10);
    // Destroyed at once rather than at a later frame, so the line below is raised with the panel
    // already gone.
    scene().DestroyImmediate(*scene().Find("DebugLog"));
    AppDebug::Log("after");  // would reach a destroyed panel
    EXPECT_TRUE(AppDebug::state.logged.empty());
}

}  // namespace
