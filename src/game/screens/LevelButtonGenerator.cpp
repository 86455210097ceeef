/*
 * Builds the level page for the chapter chosen in LevelManager and starts the buttons'
 * transitions. LoadLevel clears the container, checks the chapter and both templates, then walks
 * the level list, making a new row whenever the current one is full. An open level's button gets
 * its number, its stars and a listener that selects the level and switches to the play page, while
 * a locked one gets only its padlock. UnloadLevel walks the same rows and buttons to start the
 * exits.
 */
#include "game/screens/LevelButtonGenerator.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/LevelManager.h"
#include "game/screens/ButtonParts.h"
#include "game/screens/PageManager.h"

namespace gui {

namespace {

void PlayOnPress(engine::Button& button, int index) {
    button.onClick.AddListener([index] {
        if (controller::LevelManager* manager = controller::LevelManager::Instance()) {
            manager->SetLevelIndex(index);
            // Reload has to follow SetLevelIndex, or it would run with the previous level still
            // selected.
            manager->Reload();
        }
        if (controller::GameLoader* loader = controller::GameManager::gameLoader.get())
            loader->EnableGameInput(true);
        if (PageManager* pages = PageManager::Instance())
            pages->ShowPage(Page::Play);
        if (controller::AudioManager* audio = controller::AudioManager::Instance())
            audio->PlaySoundEffect(SoundEffect::Click);
    });
}

// Fills an open level's button: its number and as many stars as were won.
bool FillOpen(engine::GameObject& button, int number, int stars) {
    // Captions count from 1 and level indexes from 0, so the button reading "5" selects index 4.
    if (engine::Button* press = button.GetComponent<engine::Button>())
        PlayOnPress(*press, number - 1);
    if (!ShowLabel(button, "Text", std::to_string(number)))
        return false;
    // The star parts are named from 1: two stars won switch on "Star (1)" and "Star (2)", and none
    // won leaves them all untouched.
    for (int j = 1; j <= stars; ++j) {
        if (!SwitchPart(button, "Star (" + std::to_string(j) + ")", true))
            return false;
    }
    return true;
}

}  // namespace

void LevelButtonGenerator::LoadLevel() {
    ClearChildren(transform());
    controller::LevelLoader* loader = controller::LevelLoader::Instance();
    controller::LevelManager* manager = controller::LevelManager::Instance();
    controller::LevelLoader::ChapterType* chapter =
        loader && manager ? loader->GetChapter(manager->ChapterIndex()) : nullptr;
    const engine::Template* rowTemplate = buttonRow.get();
    const engine::Template* buttonTemplate = levelButton.get();
    if (!chapter || !rowTemplate || !buttonTemplate) {
        // A missing loader or manager also leaves the chapter null, so both are reported as no
        // chosen chapter.
        engine::Log::Error(chapter ? "LevelButtonGenerator: no row or button template"
                                   : "LevelButtonGenerator: no chosen chapter");
        return;
    }
    // Rows and buttons are named by their place, so a script presses them by their path.
    int rows = 0;
    auto newRow = [&] {
        engine::GameObject* made = scene().Instantiate(*rowTemplate, &transform());
        if (made)
            made->SetName("Row" + std::to_string(++rows));
        return made;
    };
    // Made before the loop, so a chapter without levels still gets one empty row.
    engine::GameObject* row = newRow();
    int position = 0;
    int number = 0;
    for (const controller::LevelLoader::LevelType& level : chapter->LevelList()) {
        ++number;
        // Position restarts in each row while number runs on: level 5 brings position to 5, past
        // ROW_NUMBER, so it becomes the first button of Row2 and is still named Level5.
        if (++position > ROW_NUMBER) {
            row = newRow();
            position = 1;
        }
        // A row that could not be made gives a null button here, which ends the fill.
        engine::GameObject* button =
            row ? scene().Instantiate(*buttonTemplate, &row->transform()) : nullptr;
        if (!button)
            return;
        button->SetName("Level" + std::to_string(number));
        bool filled = level.IsLocked() ? SwitchPart(*button, "Locker", true)
                                       : FillOpen(*button, number, level.Stars());
        if (!filled || !StartTransitions(*button, true, true))
            return;  // a broken template: the buttons before this one stay
    }
}

void LevelButtonGenerator::UnloadLevel() {
    engine::Transform& container = transform();
    for (int i = 0; i < container.childCount(); ++i) {
        engine::Transform& row = container.GetChild(i);
        for (int j = 0; j < row.childCount(); ++j)
            StartTransitions(row.GetChild(j).gameObject(), false, false);
    }
}

}  // namespace gui
