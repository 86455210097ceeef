/*
 * Sets up a level, ends an attempt as won or lost, and puts the shared state back for another try.
 * InitializeLevel picks the level's root, measures its bounds, walks its leaf objects to register
 * the starting point and coins, then asks GameCarromManager for the first carrom. WinEvent and
 * LoseEvent both pass through GameStateManager::Ended(), so one outcome counts per attempt until
 * Retry clears the flag. Retry replays the same level and keeps its bounds, while ResetManager
 * drops them along with the checkpoint, stars and earned coins.
 */
#include "game/game_flow/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/audio/AudioManager.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/Coin.h"
#include "game/level_objects/StartingPoint.h"
#include "game/progress/LevelManager.h"
#include "game/progress/PalletSystem.h"
#include "game/progress/SaveLoadManager.h"
#include "game/screens/APowerUp.h"
#include "game/screens/PageManager.h"
#include "game/shared/Util.h"

namespace controller {

namespace {

// Either manager may be absent: the page and the sound are skipped independently, and the outcome
// already recorded stands.
void ShowPageAndPlay(Page page, SoundEffect sound) {
    if (gui::PageManager* pages = gui::PageManager::Instance())
        pages->ShowPage(page);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySoundEffect(sound);
}

// No loader counts as not debug, so a true result also means gameLoader is set.
bool IsDebug() {
    GameLoader* loader = GameManager::gameLoader.get();
    return loader && loader->isDebug;
}

}  // namespace

LevelBounds LevelBounds::Measure(const engine::Transform& root) {
    LevelBounds bounds;
    for (engine::Collider* collider :
         root.gameObject().GetComponentsInChildren<engine::Collider>(true)) {
        const engine::Transform& t = collider->transform();
        engine::ShapeSpec shape = collider->Shape(t.lossyScale());
        engine::Vector3 centre = t.TransformPoint(collider->center());
        // The shape's half extents turned with its object, as a box around the world axes.
        engine::Vector3 reach{0, 0, 0};
        // Turns one half axis at a time and adds up the absolute parts. Half extents (2, 1, 1)
        // turned 45 degrees about y reach about 1.41 + 0.71 = 2.12 along x and z, and 1 along y.
        for (int axis = 0; axis < 3; ++axis) {
            engine::Vector3 half{0, 0, 0};
            half[axis] = shape.halfExtents[axis];
            engine::Vector3 turned = t.rotation() * half;
            for (int i = 0; i < 3; ++i)
                reach[i] += std::abs(turned[i]);
        }
        engine::Vector3 low = centre - reach;
        engine::Vector3 high = centre + reach;
        for (int i = 0; i < 3; ++i) {
            // The first collider replaces the zero defaults; otherwise a level spanning x 20 to 30
            // would get a box stretched back to 0.
            bounds.min[i] = bounds.measured ? std::min(bounds.min[i], low[i]) : low[i];
            bounds.max[i] = bounds.measured ? std::max(bounds.max[i], high[i]) : high[i];
        }
        bounds.measured = true;
    }
    return bounds;
}

bool LevelBounds::Holds(const engine::Vector3& point) const {
    if (!measured)
        return true;
    // The floor has the tighter margin, so in the loop below the y axis can only fail at the top.
    // With min.y at 0, a point at -1.5 is out, while one at exactly -1 still holds.
    if (point.y < min.y - FALL_MARGIN)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (point[i] < min[i] - MARGIN || point[i] > max[i] + MARGIN)
            return false;
    }
    return true;
}

void GameManager::InitializeLevel() {
    GameLoader* loader = gameLoader.get();
    LevelManager* manager = LevelManager::Instance();
    engine::Transform* root = nullptr;
    Chapter chapter = Chapter::Alpha;
    if (IsDebug()) {
        // An unset levelObject ends in the error below; debug mode does not fall back to the
        // loaded level.
        root = loader->levelObject.get();
        chapter = loader->chapterName;
    } else if (manager && manager->LoadedLevel()) {
        root = &manager->LoadedLevel()->transform();
        chapter = manager->ChapterIndex();
    }
    if (!root) {
        engine::Log::Error("there is no level to set up");
        return;
    }

    // Measured once here: pieces compare their position with it every frame.
    levelBounds = LevelBounds::Measure(*root);
    std::vector<engine::Transform*> leaves = player::Util::GetDeepestChildren(*root);
    if (PalletSystem* palette = loader ? loader->GetComponent<PalletSystem>() : nullptr) {
        palette->ChangePallet(leaves, chapter);
    }
    LevelLoader::LevelType* level = manager ? manager->CurrentLevel() : nullptr;
    int coinNumber = 0;
    bool foundStart = false;
    for (engine::Transform* leaf : leaves) {
        engine::GameObject& object = leaf->gameObject();
        if (auto* start = object.GetComponent<interaction::StartingPoint>()) {
            GameCarromManager::UpdateCheckPoint(*start);
            foundStart = true;
        }
        if (object.GetComponent<interaction::Coin>() && !IsDebug()) {
            // Hidden coins are mapped and counted too, so a coin's number stays its place among
            // the leaves and matches the saved list on every visit.
            GameStateManager::MapCoin(object.GetInstanceID());
            if (level) {
                const std::vector<bool>& coins = level->CoinList();
                if (coinNumber < static_cast<int>(coins.size())) {
                    if (coins[static_cast<std::size_t>(coinNumber)])
                        object.SetActive(false);
                } else {
                    level->SetCoins(false);
                }
            }
            ++coinNumber;
        }
    }
    if (!foundStart) {
        // Nothing to spawn at: say so instead of playing an empty level.
        engine::Log::Error("the level " + root->gameObject().name() + " has no StartingPoint");
        return;
    }
    GameCarromManager::NextCarrom();
}

void GameManager::Retry() {
    outcome = Outcome::None;
    GameStateManager::StatRevert();
    GameCarromManager::Reset();
    // Reopens Ended(), without which the new attempt could neither win nor lose.
    GameStateManager::isEnded = false;
    GameCarromManager::NextCarrom();
}

void GameManager::ResetManager() {
    if (GameLoader* loader = gameLoader.get())
        loader->transformations.clear();
    GameStateManager::Reset();
    GameCarromManager::Reset();
    for (auto& powerUp : powerUps) {
        if (APowerUp* button = powerUp.get())
            button->Refresh();
    }
    currentCheckPoint.Reset();
    outcome = Outcome::None;
    trajectory = false;
    stars = 0;
    coinsEarned = 0;
    // Back to unmeasured, which holds every point until the next InitializeLevel.
    levelBounds = {};
}

void GameManager::WinEvent() {
    if (!GameStateManager::Ended())
        return;
    outcome = Outcome::Won;
    if (!IsDebug()) {
        LevelManager* manager = LevelManager::Instance();
        if (manager && manager->CurrentLevel())
            manager->CurrentLevel()->SetStars(stars);
        if (manager)
            manager->UnlockNextLevel();
        // StatFinal credits the collected coins to the total, so the difference is this win's
        // share: 40 before and 43 after gives 3. Saving comes last, to include the stars, the
        // unlock and these coins.
        const int coinsBefore = LevelManager::totalCoins;
        GameStateManager::StatFinal();
        coinsEarned = LevelManager::totalCoins - coinsBefore;
        SaveLoadManager::SaveGame();
    }
    ShowPageAndPlay(Page::Win, SoundEffect::Win);
}

void GameManager::LoseEvent() {
    if (!GameStateManager::Ended())
        return;
    outcome = Outcome::Lost;
    ShowPageAndPlay(Page::Lose, SoundEffect::Lose);
}

}  // namespace controller
