/*
 * Writes LevelManager's static coin total into the text label on its own object. Start takes the
 * label; while there is none, UpdateCoins logs an error and changes nothing.
 */
#include "game/screens/CoinsCountUpdate.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/progress/LevelManager.h"

void CoinsCountUpdate::Start() {
    text = GetComponent<engine::Text>();
}

void CoinsCountUpdate::UpdateCoins() {
    engine::Text* label = text.get();
    if (!label) {
        engine::Log::Error("CoinsCountUpdate on " + gameObject().name() +
                           ": no text label taken yet");
        return;
    }
    label->SetText(std::to_string(controller::LevelManager::totalCoins));
}
