/*
 * Keeps the undo records of a run and decides when an attempt ends or a checkpoint takes over. A
 * change in the level registers a record, which is reverted on a retry, updated when a checkpoint
 * is reached and finalised on a win.
 */
#include "game/game_flow/GameStateManager.h"

#include <algorithm>

#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/level_objects/CheckPoint.h"

namespace controller {

void GameStateManager::StatRegister(std::shared_ptr<IState> state) {
    state->Register();
    status.push_back(std::move(state));
}

void GameStateManager::StatRevert() {
    // Records may register others while a pass runs; walk the list as it stood.
    auto records = status;
    for (auto& record : records)
        record->Revert();
    RemoveRemovable();
}

void GameStateManager::StatUpdate() {
    auto records = status;
    for (auto& record : records)
        record->StatUpdate();
    RemoveRemovable();
}

void GameStateManager::StatFinal() {
    auto records = status;
    for (auto& record : records)
        record->StatFinal();
    // Records added during the pass are dropped here without a StatFinal call.
    status.clear();
}

void GameStateManager::RemoveRemovable() {
    std::erase_if(status,
                  [](const std::shared_ptr<IState>& record) { return record->IsRemovable(); });
}

void GameStateManager::Reset() {
    state = State{};
}

void GameStateManager::MapCoin(int id) {
    // The map's size is the next number; a repeated id keeps its first one, as emplace does not
    // overwrite.
    int number = static_cast<int>(coinMap.size());
    coinMap.emplace(id, number);
}

int GameStateManager::CoinMapGet(int id) {
    auto it = coinMap.find(id);
    return it == coinMap.end() ? -1 : it->second;
}

bool GameStateManager::Ended() {
    if (isEnded)
        return false;
    if (GameLoader* loader = GameManager::gameLoader.get())
        loader->DisableGameInput();
    isEnded = true;
    return true;
}

void GameStateManager::SetCheckpoint(interaction::CheckPoint& checkPoint) {
    interaction::ACheckPoint* current = GameManager::currentCheckPoint.get();
    // With level 2 current, a level 1 checkpoint is refused and an untriggered level 2 or 3
    // accepted; with none current, any is taken.
    if (current && !checkPoint.CheckReplaceValid(*current))
        return;
    // Retry reverts the records, so they are updated for the new checkpoint first.
    StatUpdate();
    if (current)
        current->SetTrigger(false);
    checkPoint.SetTrigger(true);
    GameCarromManager::UpdateCheckPoint(checkPoint);
    GameManager::Retry();
    if (GameLoader* loader = GameManager::gameLoader.get())
        loader->EnableGameInput(true);
}

}  // namespace controller
