#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/progress/LevelLoader.h"

namespace controller {

// The player's wallet for this run, created and reset as a whole (loaded from the save).
struct LevelManagerState {
    int totalCoins = 0;
    std::map<PowerUp, int> powerUps;
};

// Owns the level being played: the chosen chapter and index, the live copy of the level, the
// switching between levels, and the unlocking of chapters and levels. The player's coin
// balance and power-up stock live here too.
class LevelManager : public engine::Component {
  public:
    using ChapterType = LevelLoader::ChapterType;
    using LevelType = LevelLoader::LevelType;

    static inline engine::Handle<LevelManager> _instance;
    static LevelManager* Instance() { return _instance.get(); }
    using State = LevelManagerState;
    static inline State state;
    static inline int& totalCoins = state.totalCoins;
    static inline std::map<PowerUp, int>& powerUps = state.powerUps;
    // Change the coin balance or a power-up's stock by `amount`, keeping it between 0 and the
    // largest 32-bit count (a count at the top would otherwise wrap to a negative one), with a
    // warning when it had to stop there.
    static void AddCoins(int amount);
    static void AddPowerUps(PowerUp powerUp, int amount);
    // Stars over every level of the catalogue, locked chapters included.
    static int totalStars();

    engine::GameObject* LoadedLevel() const { return loadedLevel.get(); }
    ChapterType* CurrentChapter() const { return currentChapter; }
    LevelType* CurrentLevel() const { return currentLevel; }
    Chapter ChapterIndex() const { return chapterName; }
    void SetChapterIndex(Chapter chapter) { chapterName = chapter; }
    int LevelIndex() const { return levelIndex; }
    // Clamped into the chosen chapter's levels (-1 for a chapter without levels).
    void SetLevelIndex(int value);

    void Awake() override;
    void LoadLevel() { LoadLevel(chapterName, levelIndex); }
    void LoadLevel(Chapter chapter, int index);
    void UnloadLevel();
    void Reload();
    bool UnlockChapter(Chapter chapter);
    bool UnlockNextLevel();
    void NextLevel();

  private:
    engine::Handle<engine::GameObject> loadedLevel;
    // Catalogue entries live in the LevelLoader for the whole scene.
    ChapterType* currentChapter = nullptr;
    LevelType* currentLevel = nullptr;
    bool isLoaded = false;
    Chapter chapterName = Chapter::Alpha;
    int levelIndex = -1;
};

}  // namespace controller
