/*
 * Implements the chapter catalogue and starts the game. On start it has the save system copy
 * stored progress into the catalogue, then a coroutine shows the main menu, waits briefly and asks
 * the level manager to load the chosen level. Other code reaches the live entries through
 * ChapterList and GetChapter, so a change made through either is a change to the catalogue itself.
 */
#include "game/progress/LevelLoader.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/progress/LevelManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/screens/PageManager.h"
#include "game/shared/Util.h"

namespace controller {

void LevelLoader::LevelType::SetStars(int count) {
    if (count > MAX_STARS) {
        engine::Log::Error(engine::Format("Set stars count exceed limit of {}", MAX_STARS));
        return;
    }
    if (count > obtainedStars)
        obtainedStars = count;
}

void LevelLoader::LevelType::SetCoins(bool stat) {
    if (static_cast<int>(obtainedCoins.size()) >= MAX_COINS) {
        engine::Log::Error(engine::Format("Set coins count exceed limit of {}", MAX_COINS));
        return;
    }
    obtainedCoins.push_back(stat);
}

void LevelLoader::LevelType::SetCoins(int index, bool stat) {
    if (index < 0)
        return;  // a coin that was never numbered has no entry
    // An index of 3 on an empty list adds four false entries, so coins 0 to 2 exist and read as
    // not collected.
    while (static_cast<int>(obtainedCoins.size()) <= index)
        obtainedCoins.push_back(false);
    obtainedCoins[static_cast<std::size_t>(index)] = stat;
}

void LevelLoader::LevelType::Describe(engine::FieldTable<LevelType>& fields) {
    fields.Field("name", &LevelType::name)
        .Field("levelTemplate", &LevelType::levelTemplate)
        .Field("tip", &LevelType::tip)
        .Field("tutorial", &LevelType::tutorial)
        .Field("locked", &LevelType::locked);
}

void LevelLoader::ChapterType::Unlock() {
    locked = false;
    // An empty vector has no front element, so a chapter without levels only loses its own lock.
    if (!levels.empty())
        levels.front().Unlock();
}

void LevelLoader::ChapterType::Describe(engine::FieldTable<ChapterType>& fields) {
    fields.Field("chapter", &ChapterType::chapter)
        .Field("levels", &ChapterType::levels)
        .Field("requiredStars", &ChapterType::requiredStars)
        .Field("locked", &ChapterType::locked);
}

std::span<LevelLoader::ChapterType> LevelLoader::ChapterList() {
    LevelLoader* loader = Instance();
    // The span views the loader's own vector; adding or removing chapters while one is held would
    // leave it dangling.
    return loader ? std::span<ChapterType>(loader->chapters) : std::span<ChapterType>();
}

LevelLoader::ChapterType* LevelLoader::GetChapter(Chapter chapter) {
    for (ChapterType& entry : chapters) {
        if (entry.chapter == chapter)
            return &entry;
    }
    return nullptr;
}

void LevelLoader::Awake() {
    if (!_instance)
        _instance = this;
}

void LevelLoader::Start() {
    GameLoader* loader = GameManager::gameLoader.get();
    // In debug mode neither the save is read nor the opening coroutine started.
    if (loader && loader->isDebug)
        return;
    // Must come before Init, whose Reload plays the chapter and index that loading the save has
    // chosen.
    SaveLoadManager::LoadGame();
    StartCoroutine(Init());
}

engine::Routine LevelLoader::Init() {
    co_await engine::EndOfFrame{};
    if (gui::PageManager* pages = gui::PageManager::Instance())
        pages->ShowPage(Page::Mainmenu);
    co_await player::Util::WaitForDeltaTime(0.21f, true);
    if (LevelManager* manager = LevelManager::Instance())
        manager->Reload();
    SetEnabled(false);
}

}  // namespace controller
