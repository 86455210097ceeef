#include "game/screens/PowerUpCountUpdate.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/progress/LevelManager.h"

void PowerUpCountUpdate::Start() {
    text = GetComponent<engine::Text>();
}

void PowerUpCountUpdate::UpdateText() {
    engine::Text* label = text.get();
    if (!label) {
        engine::Log::Error("PowerUpCountUpdate on " + gameObject().name() +
                           ": no text label taken yet");
        return;
    }
    // Read without inserting: a label must not add a stock entry the save data never wrote.
    auto& stock = controller::LevelManager::powerUps;
    auto it = stock.find(powerUp);
    label->SetText(prefix + std::to_string(it == stock.end() ? 0 : it->second) + postfix);
}
