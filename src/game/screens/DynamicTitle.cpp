/*
 * Sets the label on its own object to the name of LevelManager's current chapter; ChangeText does
 * nothing while the label or the manager is missing.
 */
#include "game/screens/DynamicTitle.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/progress/LevelManager.h"

namespace gui {

void DynamicTitle::Awake() {
    text = GetComponent<engine::Text>();
}

void DynamicTitle::ChangeText() {
    const controller::LevelManager* manager = controller::LevelManager::Instance();
    if (engine::Text* label = text.get(); label && manager)
        label->SetText(std::string(engine::EnumName(manager->ChapterIndex())));
}

}  // namespace gui
