/*
 * Plays the current checkpoint's queue of carroms one piece at a time. UpdateCheckPoint selects
 * the queue and rewinds the index; each NextCarrom then spawns the entry at that index, sets its
 * moves and steps on, or reports a loss when none is left. The queue belongs to the checkpoint,
 * while the index, moves and spawned pieces are static state shared by all callers. SetCarrom must
 * have supplied a template before the first spawn.
 */
#include "game/game_flow/GameCarromManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/audio/EffectManager.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/level_objects/ACheckPoint.h"
#include "game/piece/Player.h"
#include "game/screens/StartSplash.h"

namespace controller {

std::vector<Carrom>* GameCarromManager::carromData() {
    interaction::ACheckPoint* owner = GameManager::currentCheckPoint.get();
    return owner ? &owner->carromData : nullptr;
}

void GameCarromManager::SetCarrom(std::shared_ptr<const engine::Template> tmpl) {
    carromTemplate = std::move(tmpl);
}

void GameCarromManager::UpdateCheckPoint(interaction::ACheckPoint& checkPoint) {
    GameManager::currentCheckPoint = &checkPoint;
    carromIndex = 0;
}

void GameCarromManager::NextCarrom() {
    std::vector<Carrom>* queue = carromData();
    // Having no checkpoint counts as an exhausted queue, so it also ends in a loss.
    if (!queue || carromIndex >= static_cast<int>(queue->size())) {
        GameManager::LoseEvent();
        return;
    }
    interaction::ACheckPoint* checkPoint = GameManager::currentCheckPoint.get();
    engine::Scene* scene = engine::Scene::Current();
    if (!carromTemplate) {
        engine::Log::Error("no carrom template is set; the next carrom cannot spawn");
        return;
    }
    if (!checkPoint || !scene)
        return;
    engine::Vector3 position = checkPoint->GetRespawnPosition();
    engine::GameObject* piece =
        scene->Instantiate(*carromTemplate, position, engine::math::IDENTITY);
    carrom = piece;
    // Leaving here keeps carromIndex as it was, so the next call tries the same entry again.
    if (!piece)
        return;  // the template's faults are in the log
    if (EffectManager* effects = EffectManager::Instance())
        effects->PlayEffect(Effect::Spawn, position, 1.0f);

    // This refers into the checkpoint's vector, so nothing may append to the queue, as AddCarrom
    // does, while it is in use.
    const Carrom& entry = (*queue)[static_cast<std::size_t>(carromIndex)];
    player::Player* player = piece->GetComponentInChildren<player::Player>(true);
    if (player) {
        player->isMain = entry.isMain;
        carromStats.emplace_back(player);
        // The new piece is already in the list, so the one before it sits at size minus 2; only
        // that one is made inactive.
        if (carromStats.size() >= 2) {
            if (player::Player* previous = carromStats[carromStats.size() - 2].get())
                previous->isActive = false;
        }
        indicatorInstance = player->carromEffect;
    }
    moveLeft = entry.moveCount;
    checkPoint->PanCamera();
    ++carromIndex;
    UpdateCarromCount();
}

void GameCarromManager::UpdateCarromCount() {
    std::vector<Carrom>* queue = carromData();
    // NextCarrom has already advanced the index. After the first spawn from a queue of 3,
    // `remaining` is 2: the splash gets 2 and the label, which includes the piece in play, reads
    // "x3".
    int remaining = (queue ? static_cast<int>(queue->size()) : 0) - carromIndex;
    GameLoader* loader = GameManager::gameLoader.get();
    if (!loader)
        return;
    if (gui::StartSplash* splash = loader->startSplash.get())
        splash->Splash(remaining);
    if (engine::Text* label = loader->carromCountText.get())
        label->SetText("x" + std::to_string(remaining + 1));
}

void GameCarromManager::AddCarrom() {
    // Appending leaves the index alone: with 2 entries used up and the index at 2, the size
    // becomes 3 and NextCarrom can spawn again.
    if (std::vector<Carrom>* queue = carromData())
        queue->push_back({1, true});
}

void GameCarromManager::UseMove() {
    --moveLeft;
}

// Destroys the pieces before dropping their handles. The template and the checkpoint's queue are
// kept, including entries appended by AddCarrom.
void GameCarromManager::Reset() {
    for (auto& handle : carromStats) {
        if (player::Player* piece = handle.get())
            piece->SelfDestruct();
    }
    carromStats.clear();
    carromIndex = 0;
    moveLeft = 0;
}

}  // namespace controller
