/*
 * Drives the flow between pages, levels and player input. Awake publishes the loader and its
 * carrom template to the static managers, and Start either opens play at once in debug mode or
 * waits with input off. The remaining actions combine the same few steps: show a page, advance or
 * reload the level through LevelManager, and switch touch input and camera control together.
 * FixedUpdate steps the registered transformations that are at work.
 */
#include "game/game_flow/GameLoader.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameManager.h"
#include "game/piece/CameraControl.h"
#include "game/piece/TouchInput.h"
#include "game/progress/LevelManager.h"
#include "game/screens/LevelIntro.h"
#include "game/screens/PageManager.h"
#include "game/shared/ITransformation.h"

namespace controller {

namespace {

// Does nothing when there is no PageManager; the two level helpers below treat a missing
// LevelManager the same way.
void ShowPage(Page page) {
    if (gui::PageManager* pages = gui::PageManager::Instance())
        pages->ShowPage(page);
}

void ReloadLevel() {
    if (LevelManager* manager = LevelManager::Instance())
        manager->Reload();
}

void AdvanceLevel() {
    if (LevelManager* manager = LevelManager::Instance())
        manager->NextLevel();
}

}  // namespace

void GameLoader::Awake() {
    GameCarromManager::SetCarrom(carrom.target);
    GameManager::gameLoader = this;
}

void GameLoader::Start() {
    // Outside debug mode no level is started here; input stays off until an action such as Restart
    // or NextLevel enables it.
    if (!isDebug) {
        DisableGameInput();
        return;
    }
    GameManager::InitializeLevel();
    StartCoroutine(ShowPlay());
}

void GameLoader::FixedUpdate() {
    // Transformations register while they start, so step only those listed when the walk began.
    const std::size_t count = transformations.size();
    // The size is checked again on each pass because a step may also shorten the list. With 3
    // listed at the start, a fourth added meanwhile waits for the next call, and a cut to 2 ends
    // the walk at 2.
    for (std::size_t i = 0; i < count && i < transformations.size(); ++i) {
        if (transformation::ITransformation* t = transformations[i].get(); t && t->IsWork())
            t->Work();
    }
}

player::TouchInput* GameLoader::FlickInput() const {
    return GetComponent<player::TouchInput>();
}

camera::CameraControl* GameLoader::CameraControlOfMainCamera() const {
    engine::Camera* main = engine::Camera::main();
    return main ? main->GetComponent<camera::CameraControl>() : nullptr;
}

void GameLoader::EnableGameInput() {
    if (player::TouchInput* input = FlickInput())
        input->SetEnabled(true);
    if (camera::CameraControl* control = CameraControlOfMainCamera())
        control->SetEnabled(true);
}

// Passing false leaves movementEnabled as it was; it does not clear it. Input is enabled either
// way.
void GameLoader::EnableGameInput(bool movementEnable) {
    if (movementEnable) {
        if (player::TouchInput* input = FlickInput())
            input->movementEnabled = true;
    }
    EnableGameInput();
}

void GameLoader::DisableGameInput() {
    if (player::TouchInput* input = FlickInput())
        input->SetEnabled(false);
    if (camera::CameraControl* control = CameraControlOfMainCamera())
        control->SetEnabled(false);
}

// Reads the touch input's enabled flag, so it turns false as soon as DisableGameInput runs, as in
// a pause.
bool GameLoader::InPlay() const {
    const player::TouchInput* input = FlickInput();
    return input && input->enabled();
}

// Waits for the end of the frame, so the page is requested after Start has returned.
engine::Routine GameLoader::ShowPlay() {
    co_await engine::EndOfFrame{};
    ShowPage(Page::Play);
}

void GameLoader::Retry() {
    ShowPage(Page::Play);
    GameManager::Retry();
    EnableGameInput(true);
    if (gui::LevelIntro* intro = gui::LevelIntro::Instance())
        intro->Begin();
}

void GameLoader::Restart() {
    if (isDebug) {
        // Static state outlives a scene, so the manager is reset before the reload.
        GameManager::ResetManager();
        scene().ReloadScene();
        return;
    }
    ShowPage(Page::Play);
    ReloadLevel();
    EnableGameInput(true);
}

void GameLoader::NextLevel() {
    ShowPage(Page::Play);
    // Advancing comes before reloading, so that the reload acts on the new level. NextMainBack and
    // NextLevelBack keep this order but do not enable input, as they lead to menus.
    AdvanceLevel();
    ReloadLevel();
    EnableGameInput(true);
}

void GameLoader::NextMainBack() {
    ShowPage(Page::Mainmenu);
    AdvanceLevel();
    ReloadLevel();
}

void GameLoader::NextLevelBack() {
    ShowPage(Page::Levels);
    AdvanceLevel();
    ReloadLevel();
}

void GameLoader::PauseGame() {
    DisableGameInput();
    engine::Time::timeScale = 0.0f;
    ShowPage(Page::Pause);
}

// Restores time only; input that PauseGame switched off needs a separate EnableGameInput.
void GameLoader::UnpauseGame() {
    engine::Time::timeScale = 1.0f;
}

void GameLoader::QuitLevel() {
    // Reloading stops what was still moving: nothing left behind can win, spend a move or
    // switch the input back on at a checkpoint.
    DisableGameInput();
    // Quitting from a pause would otherwise leave the time scale at 0 for the reloaded level.
    UnpauseGame();
    ReloadLevel();
}

void GameLoader::ForceReload() {
    ReloadLevel();
}

}  // namespace controller
