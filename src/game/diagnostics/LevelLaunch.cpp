/*
 * Starts one chosen level directly. Awake switches off the catalogue's own start; Start then
 * checks the chapter and index, loads the save, unlocks the level in memory, selects it and
 * restarts the game on it.
 */
#include "game/diagnostics/LevelLaunch.h"

#include <string>

#include "engine/core/Log.h"
#include "game/diagnostics/AppDebug.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/LevelManager.h"
#include "game/progress/SaveLoadManager.h"

namespace controller {

void LevelLaunch::Awake() {
    // The catalogue's own start shows the menu and reloads the last level played a moment
    // later, which would replace this one.
    if (LevelLoader* loader = LevelLoader::Instance())
        loader->SetEnabled(false);
}

void LevelLaunch::Start() {
    LevelLoader* loader = LevelLoader::Instance();
    LevelManager* manager = LevelManager::Instance();
    GameLoader* game = GameManager::gameLoader.get();
    LevelLoader::ChapterType* entry = loader ? loader->GetChapter(chapter) : nullptr;
    // The index is checked here because it is used on the levels list directly below. The message
    // counts from 1, so index 0 is reported as level 1.
    if (!manager || !game || !entry || levelIndex < 0 || levelIndex >= entry->LevelCount()) {
        engine::Log::Error("cannot play level " + std::to_string(levelIndex + 1) + " of " +
                           std::string(engine::EnumName(chapter)) +
                           ": the scene's catalogue has no such level");
        return;
    }
    // Loaded before the unlocking, so that the unlocking is applied on top of whatever the save
    // brings in.
    SaveLoadManager::LoadGame();
    entry->locked = false;
    entry->levels[static_cast<std::size_t>(levelIndex)].Unlock();
    manager->SetChapterIndex(chapter);
    manager->SetLevelIndex(levelIndex);
    // The chapter and level index have to be set before this, as they are how the choice reaches
    // the restart.
    game->Restart();
    AppDebug::Log("playing " + entry->levels[static_cast<std::size_t>(levelIndex)].Name() +
                  ", past the menus and its lock");
}

}  // namespace controller
