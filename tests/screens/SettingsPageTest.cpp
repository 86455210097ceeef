// The settings page of the main scene tells the player when the sound setting is on but there
// is no audio device to play it on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "diagnostics/MainLevelFixture.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "game/diagnostics/ScreenDump.h"
#include "game/screens/PageManager.h"

namespace {

constexpr const char* NOTE = "Screens/Settings/Sound/DeviceNote";

class SettingsPage : public MainLevelFixture {
  protected:
    ~SettingsPage() override { engine::Audio::Start(true); }
    // The note's text as the player reads it on the settings page ("" when none is drawn).
    std::string Note() {
        engine::Json dump = game::ScreenDump(scene());
        EXPECT_EQ(dump["page"], "Settings");
        for (const engine::Json& label : dump["labels"]) {
            if (label["path"] == NOTE)
                return label["text"];
        }
        return "";
    }
    void ShowSettings() {
        gui::PageManager::Instance()->ShowPage(Page::Settings);
        Step(40);
    }
};

TEST_F(SettingsPage, SoundOnWithoutAnAudioDeviceSaysSo) {
    Start("Alpha/1");
    ShowSettings();
    EXPECT_EQ(Note(), "");  // headless: silent on purpose, nothing to tell

    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::Audio::Start(false);
    old ? setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(engine::Audio::DeviceMissing());
    Step(1);
    EXPECT_EQ(Note(), "No audio device: playing silently");
    // It sits inside the sound switch, under the switch's own label.
    engine::Json dump = game::ScreenDump(scene());
    engine::Json note, label, button;
    for (const engine::Json& l : dump["labels"]) {
        if (l["path"] == NOTE)
            note = l["rect"];
        if (l["path"] == "Screens/Settings/Sound/Label")
            label = l["rect"];
    }
    for (const engine::Json& b : dump["buttons"]) {
        if (b["path"] == "Screens/Settings/Sound")
            button = b["rect"];
    }
    ASSERT_TRUE(note.is_array() && label.is_array() && button.is_array());
    float noteTop = note[1].get<float>() + note[3].get<float>();
    EXPECT_GE(note[0].get<float>(), button[0].get<float>());
    EXPECT_GE(note[1].get<float>(), button[1].get<float>());
    EXPECT_LE(noteTop, label[1].get<float>());

    // Sound off: nothing is missed, nothing to tell; on again, the note is back.
    auto* sound = scene().Find("Screens/Settings/Sound")->GetComponent<engine::Button>();
    sound->Press();
    Step(1);
    EXPECT_EQ(Note(), "");
    sound->Press();
    Step(1);
    EXPECT_EQ(Note(), "No audio device: playing silently");
}

}  // namespace
