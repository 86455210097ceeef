// Saving the file of the level being played reloads it on the board, at the same camera; a
// file with faults leaves the running level alone and says what is wrong.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "MainLevelFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/diagnostics/LevelHotReload.h"

namespace {

namespace fs = std::filesystem;

class HotReload : public MainLevelFixture {
  protected:
    // Alpha 1 played from a copy of the data folder.
    void SetUp() override {
        fs::remove_all(dir_);
        fs::copy(FLICKBOARD_DATA_DIR, dir_, fs::copy_options::recursive);
        Start("Alpha/1", dir_.string(), Development());
    }
    virtual bool Development() const { return false; }
    ~HotReload() override { fs::remove_all(dir_); }

    std::string LevelFile() const { return (dir_ / "levels/Alpha/level_1.json").string(); }
    // The level file with one text replaced, saved, and as long waited as looks at it are
    // spaced in real time.
    void Edit(const std::string& from, const std::string& to) {
        std::ifstream in(LevelFile());
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        std::size_t at = content.find(from);
        ASSERT_NE(at, std::string::npos);
        std::ofstream(LevelFile()) << content.replace(at, from.size(), to);
        std::this_thread::sleep_for(controller::LevelHotReload::REAL_INTERVAL);
    }
    engine::GameObject* Shelf() { return scene().Find("Alpha 1/Walls/Shelf"); }

    fs::path dir_ = fs::temp_directory_path() / ("hot-reload-" + std::to_string(::getpid()));
};

TEST_F(HotReload, ASavedLevelIsOnTheBoardWithinASecond) {
    ASSERT_NE(Shelf(), nullptr);
    EXPECT_FLOAT_EQ(Shelf()->transform().position().x, -2.5f);
    Edit(R"("position": [-2.5, 0.5, 7.5])", R"("position": [3, 0.5, 7.5])");
    Step(60);  // one second of frames
    ASSERT_NE(Shelf(), nullptr);
    EXPECT_FLOAT_EQ(Shelf()->transform().position().x, 3.0f);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "reloaded " + LevelFile()));
}

TEST_F(HotReload, TheReloadKeepsTheCamera) {
    auto* reload = scene().Find("Development")->GetComponent<controller::LevelHotReload>();
    engine::Transform& camera = engine::Camera::main()->transform();
    camera.SetPosition({4, 50, -40});
    engine::Vector3 before = camera.position();
    Edit(R"("name": "Top")", R"("name": "Back")");
    ASSERT_TRUE(reload->Check());
    EXPECT_NE(scene().Find("Alpha 1/Walls/Back"), nullptr);
    EXPECT_EQ(scene().Find("Alpha 1/Walls/Top"), nullptr);
    EXPECT_EQ(camera.position(), before);
}

TEST_F(HotReload, AFileWithFaultsLeavesTheLevelAloneAndSaysWhy) {
    Edit(R"("prefab": "walls/normal", "name": "Shelf")",
         R"("prefab": "walls/no_such_wall", "name": "Shelf")");
    Step(60);
    ASSERT_NE(Shelf(), nullptr);  // the running level, untouched
    EXPECT_TRUE(engine::Log::Contains(
        engine::LogLevel::Warning, LevelFile() + " has faults: the level keeps running as it was"));
    bool named = false;
    for (const engine::LogLine& line : engine::Log::Lines()) {
        named = named || (line.level == engine::LogLevel::Error &&
                          line.text.find("no_such_wall") != std::string::npos);
    }
    EXPECT_TRUE(named);
    // Once put right, it reloads.
    Edit("walls/no_such_wall", "walls/normal");
    Edit(R"("position": [-2.5, 0.5, 7.5])", R"("position": [2, 0.5, 7.5])");
    Step(60);
    EXPECT_FLOAT_EQ(Shelf()->transform().position().x, 2.0f);
}

// What lint refuses in a level is a fault here too, though the level would build.
TEST_F(HotReload, ALevelTheRulesRefuseLeavesTheLevelAlone) {
    Edit(R"("name": "Shelf", "position": [-2.5, 0.5, 7.5], "scale": [11, 1, 1])",
         R"("name": "Shelf", "position": [-2.5, 0.5, 7.5], "scale": [11, 0, 1])");
    Step(60);
    ASSERT_NE(Shelf(), nullptr);
    EXPECT_EQ(Shelf()->transform().localScale().y, 1.0f) << "the running level, untouched";
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      LevelFile() + ": /children/1/children/4/scale: a scale is "
                                                    "three finite numbers above zero, not "
                                                    "[11, 0, 1]"));
}

// In a development run the faults are on the on-screen log panel as well.
class HotReloadInDevelopment : public HotReload {
  protected:
    bool Development() const override { return true; }
};

TEST_F(HotReloadInDevelopment, TheFaultsAreOnTheLogPanel) {
    Edit(R"("prefab": "walls/normal", "name": "Shelf")",
         R"("prefab": "walls/no_such_wall", "name": "Shelf")");
    Step(60);
    engine::GameObject* label = scene().Find("DebugLog/Panel/Text");
    ASSERT_NE(label, nullptr);  // the panel stays in a development run
    const std::string& text = label->GetComponent<engine::Text>()->text;
    EXPECT_NE(text.find("error: " + LevelFile() +
                        ": /children/1/children/4/prefab: no template "
                        "named \"walls/no_such_wall\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("warning: " + LevelFile() + " has faults"), std::string::npos) << text;
}

}  // namespace
