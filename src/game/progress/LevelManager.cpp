/*
 * Switches levels and keeps the counts of coins, power-ups and stars. The chosen chapter and index
 * say what to play next, while currentChapter and currentLevel point at the catalogue entries of
 * the last load request. Reload joins the two: it resets the game manager, removes the live level
 * and loads the chosen one. NextLevel only moves the index, so a load has to follow before
 * anything changes on screen.
 */
#include "game/progress/LevelManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/game_flow/GameManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/screens/LevelIntro.h"

namespace controller {

int LevelManager::totalStars() {
    int stars = 0;
    for (ChapterType& chapter : LevelLoader::ChapterList()) {
        for (const LevelType& level : chapter.LevelList())
            stars += level.Stars();
    }
    return stars;
}

namespace {

// `count` changed by `amount`, kept between 0 and the largest 32-bit count, with a warning
// naming `what` when it had to stop there.
int Saturated(int count, int amount, const std::string& what) {
    // Adding in 64 bits keeps the true sum: 2147483647 plus 1 gives 2147483648 and is cut back to
    // 2147483647, while 5 plus -8 gives -3 and becomes 0.
    const std::int64_t sum = std::int64_t{count} + amount;
    const std::int64_t kept = std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max());
    if (kept != sum) {
        engine::Log::Warning(what + " " + std::to_string(count) + " cannot take " +
                             std::to_string(amount) + " more; it stays at " + std::to_string(kept));
    }
    return static_cast<int>(kept);
}

}  // namespace

void LevelManager::AddCoins(int amount) {
    totalCoins = Saturated(totalCoins, amount, "the coin balance");
}

void LevelManager::AddPowerUps(PowerUp powerUp, int amount) {
    // Indexing the map creates a stock of 0 for a power-up not seen before, and the reference
    // makes the next assignment land in the map.
    int& stock = powerUps[powerUp];
    stock = Saturated(stock, amount, "the stock of " + std::string(engine::EnumName(powerUp)));
}

void LevelManager::Awake() {
    if (!_instance)
        _instance = this;
}

// The limit comes from chapterName, so the chapter has to be set first. With 10 levels, 12 becomes
// 9 and -3 becomes 0.
void LevelManager::SetLevelIndex(int value) {
    LevelLoader* loader = LevelLoader::Instance();
    ChapterType* chapter = loader ? loader->GetChapter(chapterName) : nullptr;
    int count = chapter ? chapter->LevelCount() : 0;
    // A chapter without levels keeps -1 whatever is asked: read back from the save, 0 would
    // otherwise turn into -1 and -1 into 0 at every launch.
    if (value >= count || count == 0) {
        levelIndex = count - 1;
    } else if (value < 0) {
        levelIndex = 0;
    } else {
        levelIndex = value;
    }
}

void LevelManager::LoadLevel(Chapter chapter, int index) {
    if (isLoaded) {
        engine::Log::Error("There is an existing level loaded!");
        return;
    }
    LevelLoader* loader = LevelLoader::Instance();
    currentChapter = loader ? loader->GetChapter(chapter) : nullptr;
    if (!currentChapter || index < 0 || index >= currentChapter->LevelCount()) {
        // The catalogue must hold what is asked for; say so rather than read past it.
        engine::Log::Error("no level " + std::to_string(index) + " in chapter " +
                           std::string(engine::EnumName(chapter)) + " of the catalogue");
        currentLevel = nullptr;
        return;
    }
    // Points into the chapter's vector, so the list of levels must not grow or shrink while this
    // is in use.
    currentLevel = &currentChapter->levels[static_cast<std::size_t>(index)];
    const engine::Template* level = currentLevel->Template();
    if (!level) {
        engine::Log::Error("level " + currentLevel->Name() + " has no level template");
        return;
    }
    // At the template's own position and rotation, at the top of the scene.
    loadedLevel = scene().Instantiate(*level);
    if (!loadedLevel)
        return;
    GameManager::InitializeLevel();
    // Stores chapterName and levelIndex, not the arguments of this call.
    SaveLoadManager::SaveLastPlayed();
    isLoaded = true;
    if (gui::LevelIntro* intro = gui::LevelIntro::Instance())
        intro->Begin();
}

void LevelManager::UnloadLevel() {
    if (!isLoaded)
        return;
    if (engine::GameObject* level = loadedLevel.get())
        scene().DestroyImmediate(*level);
    isLoaded = false;
}

void LevelManager::Reload() {
    GameManager::ResetManager();
    // LoadLevel refuses to run while a level is loaded, so the unload has to come first.
    UnloadLevel();
    LoadLevel(chapterName, levelIndex);
}

bool LevelManager::UnlockChapter(Chapter chapter) {
    LevelLoader* loader = LevelLoader::Instance();
    ChapterType* entry = loader ? loader->GetChapter(chapter) : nullptr;
    // Stars are compared, not spent: the same total can open several chapters.
    if (!entry || totalStars() < entry->RequiredStars())
        return false;
    entry->Unlock();
    SaveLoadManager::SaveGame();
    return true;
}

bool LevelManager::UnlockNextLevel() {
    // An index of -1 means the chapter has no levels, and the last level has no successor; both
    // return false. The unlock itself is not saved here.
    if (levelIndex < 0 || !currentChapter || levelIndex + 1 >= currentChapter->LevelCount()) {
        return false;
    }
    currentChapter->levels[static_cast<std::size_t>(levelIndex + 1)].Unlock();
    return true;
}

void LevelManager::NextLevel() {
    // Wraps to the start: in a chapter of 10 levels, 9 becomes 10 and then 0.
    ++levelIndex;
    if (!currentChapter || levelIndex >= currentChapter->LevelCount())
        levelIndex = 0;
}

}  // namespace controller
