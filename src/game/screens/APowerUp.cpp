#include "game/screens/APowerUp.h"

#include "engine/ui/Button.h"
#include "game/game_flow/GameManager.h"
#include "game/progress/SaveLoadManager.h"

void APowerUp::Awake() {
    button = GetComponent<engine::Button>();
}

void APowerUp::Start() {
    if (engine::Button* b = button.get())
        b->onClick.AddListener([this] { Use(); });
    controller::GameManager::powerUps.emplace_back(this);
}

void APowerUp::Refresh() {
    currentCount = count;
    if (engine::Button* b = button.get())
        b->SetInteractable(true);
}

void APowerUp::Use() {
    if (currentCount <= 0)
        return;
    --currentCount;
    Action();
    controller::SaveLoadManager::SavePowerUp();
    if (currentCount <= 0) {
        if (engine::Button* b = button.get())
            b->SetInteractable(false);
    }
}
