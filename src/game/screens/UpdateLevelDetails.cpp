/*
 * Writes the current chapter and level into a label when UpdateText is called; without a label or
 * a level manager the text stays as it was.
 */
#include "game/screens/UpdateLevelDetails.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/progress/LevelManager.h"

namespace gui {

void UpdateLevelDetails::Awake() {
    text = GetComponent<engine::Text>();
}

void UpdateLevelDetails::UpdateText() {
    const controller::LevelManager* manager = controller::LevelManager::Instance();
    // Level index 3 is shown as 4.
    if (engine::Text* label = text.get(); label && manager)
        label->SetText(std::string(engine::EnumName(manager->ChapterIndex())) + " - " +
                       std::to_string(manager->LevelIndex() + 1));
}

}  // namespace gui
