#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/FieldTable.h"
#include "engine/data/TemplateRef.h"
#include "game/shared/GameEnums.h"

namespace controller {

// The authored catalogue of chapters and their levels, with the player's progress on each.
// When the scene starts it loads the save data and, a moment later, the last-played level.
class LevelLoader : public engine::Component {
  public:
    class LevelType {
      public:
        static constexpr int MAX_STARS = 3;
        static constexpr int MAX_COINS = 5;

        std::string name;
        engine::TemplateRef levelTemplate;
        std::string tip;        // shown on the play page as the level starts; empty for none
        bool tutorial = false;  // shows the finger pulling until the player's first pull
        int obtainedStars = 0;  // not authored
        std::vector<bool> obtainedCoins;  // not authored: entry k is coin number k
        bool locked = true;

        const std::string& Name() const { return name; }
        const engine::Template* Template() const { return levelTemplate.get(); }
        const std::string& Tip() const { return tip; }
        bool IsTutorial() const { return tutorial; }
        int Stars() const { return obtainedStars; }
        bool IsLocked() const { return locked; }
        const std::vector<bool>& CoinList() const { return obtainedCoins; }
        void Unlock() { locked = false; }
        // Keeps the best result; more than MAX_STARS is refused with a logged error.
        void SetStars(int count);
        // Appends one coin entry, up to MAX_COINS; beyond, a logged error.
        void SetCoins(bool stat);
        // Sets entry `index`, growing the list with false as needed.
        void SetCoins(int index, bool stat);

        static void Describe(engine::FieldTable<LevelType>& fields);
    };

    class ChapterType {
      public:
        Chapter chapter = Chapter::Alpha;
        std::vector<LevelType> levels;
        int requiredStars = 0;
        bool locked = true;

        Chapter Name() const { return chapter; }
        int LevelCount() const { return static_cast<int>(levels.size()); }
        int RequiredStars() const { return requiredStars; }
        bool IsLocked() const { return locked; }
        std::span<LevelType> LevelList() { return levels; }
        // Clears the chapter's lock and its first level's.
        void Unlock();

        static void Describe(engine::FieldTable<ChapterType>& fields);
    };

    std::vector<ChapterType> chapters;

    static inline engine::Handle<LevelLoader> _instance;
    static LevelLoader* Instance() { return _instance.get(); }
    // The live catalogue: every chapter in order (empty without a catalogue).
    static std::span<ChapterType> ChapterList();
    ChapterType* GetChapter(Chapter chapter);

    void Awake() override;
    void Start() override;
    engine::Routine Init();
};

}  // namespace controller
