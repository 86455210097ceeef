// The game's own scene headless: the music follows the screens, the sound switch stops and
// restarts it, and the switches survive a restart.
#include <gtest/gtest.h>

#include <memory>

#include "../platform/TempFolder.h"
#include "app/GameServices.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/AudioManager.h"
#include "game/diagnostics/GameStateDump.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/progress/LevelManager.h"
#include "game/progress/SettingsManager.h"
#include "game/screens/PageManager.h"

namespace {

using controller::AudioManager;
using controller::SettingsManager;

// Runs the scene through services that can be torn down and launched again within one test. The
// options and the temporary folder outlive each launch, which is how a restart finds the
// preferences of the run before.
class MainSceneSound : public ::testing::Test {
  protected:
    MainSceneSound() {
        engine::Log::SetEcho(false);
        options_.dataDir = FLICKBOARD_DATA_DIR;
        options_.headless = true;
        options_.prefsPath = (folder_ / "prefs.sqlite").string();
    }
    ~MainSceneSound() override {
        // The scene and services go first, so whatever they log while closing is still kept off
        // the console. Echo comes back on after that.
        Quit();
        engine::Log::SetEcho(true);
    }
    void Launch() {
        // Makes a second Launch a restart: the previous scene and services are gone before new
        // ones are made over the same preferences file.
        Quit();
        services_ = std::make_unique<app::GameServices>(options_);
        scene_ = std::make_unique<engine::Scene>();
        app::AddCoreSystems(*scene_);
        // The scripted source stands in for a real input device. Every system is added before the
        // scene file is loaded into the scene.
        scene_->AddSystem<engine::InputSystem>(std::make_unique<engine::ScriptedInputSource>());
        scene_->AddSystem<engine::UiSystem>(*scene_);
        ASSERT_TRUE(engine::LoadSceneFile(*scene_, "scenes/main"));
        Step(40);  // the start-up: the menu, then the last level behind it
    }
    void Quit() {
        // The scene goes before the services, the reverse of how Launch makes them, so its objects
        // can still reach the services while they are destroyed. Resetting empty pointers does
        // nothing, so Quit may be called before the first Launch.
        scene_.reset();
        services_.reset();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            scene_->Frame(1.0f / 60.0f);
    }
    AudioManager& audio() { return *AudioManager::Instance(); }
    // Gives the clip's name only while it is really sounding. No source, a stopped source and a
    // source without a clip all give an empty string, which the tests read as silence.
    std::string Playing() {
        const engine::AudioSource* music = audio().backgroundSource.get();
        return music && music->isPlaying() && music->clip() ? music->clip()->name() : "";
    }
    // What a level button does.
    void PlayLevel() {
        controller::LevelManager::Instance()->SetLevelIndex(0);
        controller::LevelManager::Instance()->Reload();
        controller::GameManager::gameLoader->EnableGameInput(true);
        gui::PageManager::Instance()->ShowPage(Page::Play);
    }

    TempFolder folder_;
    app::Options options_;
    std::unique_ptr<app::GameServices> services_;
    std::unique_ptr<engine::Scene> scene_;
};

TEST_F(MainSceneSound, TheMenuPlaysTheTitleAndALevelCrossFadesToTheGameMusic) {
    Launch();
    EXPECT_EQ(Playing(), "Title");
    PlayLevel();
    int frames = 0;
    // Waits at most 120 frames, two seconds, for the game music to be asked for. playingBGM
    // changes with the request and not at the end of the fade, so the fade must still be running
    // when the loop ends.
    while (audio().playingBGM != static_cast<int>(BGM::Game) && frames++ < 120)
        Step(1);
    EXPECT_TRUE(audio().Fading()) << "the play page asks for the game music as it comes in";
    // 70 frames are about 1.17 seconds, enough for half a second of fading out and half a second
    // of fading in.
    Step(70);
    EXPECT_EQ(Playing(), "Game");
    EXPECT_FALSE(audio().Fading());
    const engine::Json dump = game::GameStateDump(*scene_);
    EXPECT_EQ(dump["music"]["track"], "Game");
    EXPECT_EQ(dump["music"]["playing"], true);
    EXPECT_NEAR(dump["music"]["volume"].get<float>(), 0.35f, 0.01f);
    EXPECT_EQ(dump["palette"], "Alpha");
    EXPECT_EQ(dump["settings"]["sound"], true);
    EXPECT_EQ(dump["vibrations"], engine::Json::array());
    gui::PageManager::Instance()->ShowPage(Page::Mainmenu);
    // Going back to the menu cross-fades too, so it needs the same wait before the title can be
    // expected.
    Step(70);
    EXPECT_EQ(Playing(), "Title");
}

TEST_F(MainSceneSound, TheSoundSwitchStopsAndRestartsTheMusicAndSurvivesARestart) {
    Launch();
    gui::PageManager::Instance()->ShowPage(Page::Settings);
    Step(30);
    SettingsManager::Instance()->SetSound(false);
    SettingsManager::Instance()->SetReducedMotion(true);
    // One frame lets the running scene act on the switches before the music is checked.
    Step(1);
    EXPECT_EQ(Playing(), "");
    // Compared with the count before the call, because effects may already have been played on the
    // way to this page.
    const std::size_t played = audio().played.size();
    audio().PlaySoundEffect(SoundEffect::Toggle);
    EXPECT_EQ(audio().played.size(), played) << "effects are silent";

    // Nothing in memory carries over from the first run, so the values read below can only have
    // come from the preferences file.
    Launch();
    EXPECT_FALSE(SettingsManager::Instance()->Sound());
    EXPECT_TRUE(SettingsManager::Instance()->ReducedMotion());
    EXPECT_EQ(Playing(), "") << "a muted game starts muted";
    SettingsManager::Instance()->SetSound(true);
    // One frame is enough: the title returns without a fade, although it was never heard in this
    // run.
    Step(1);
    EXPECT_EQ(Playing(), "Title");
}

}  // namespace
