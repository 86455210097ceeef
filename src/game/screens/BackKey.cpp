/*
 * Turns an Escape press into one action, chosen in this order: close the popups, ask about
 * quitting on the main menu, or press the button listed for the page shown. PageLoader's tables
 * tell what is up at that moment.
 */
#include "game/screens/BackKey.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "game/screens/PageLoader.h"
#include "game/screens/PageManager.h"

namespace gui {

namespace {

bool PopupShown() {
    for (const PopupType& entry : PageLoader::Popups()) {
        if (entry.IsShow())
            return true;
    }
    return false;
}

const PageType* PageShown() {
    for (const PageType& entry : PageLoader::Pages()) {
        if (entry.IsShow())
            return &entry;
    }
    return nullptr;
}

}  // namespace

void BackButton::Describe(engine::FieldTable<BackButton>& fields) {
    fields.Field("page", &BackButton::page).Field("button", &BackButton::button);
}

void BackKey::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        Back();
}

void BackKey::Back() {
    PageManager* pages = PageManager::Instance();
    if (!pages)
        return;
    // Popups go first, so a second back press on the quit question closes it instead of asking
    // again.
    if (PopupShown()) {
        pages->HideAllPopups();
        return;
    }
    const PageType* shown = PageShown();
    if (!shown)
        return;
    if (shown->Name() == Page::Mainmenu) {
        engine::Scene* scene = &this->scene();
        // Captures the scene rather than this component, and looks the page manager up again,
        // since the answer comes later.
        pages->Popup(::Popup::Normal, quitTitle, {quitCaption}, {[scene] {
                         if (PageManager* p = PageManager::Instance())
                             p->HideAllPopups();
                         if (auto* input = scene->GetSystem<engine::InputSystem>())
                             input->RequestQuit();
                     }});
        return;
    }
    // The loop does not stop at a match: two entries for one page would both be pressed. A page
    // without an entry ignores the key.
    for (const BackButton& entry : backButtons) {
        engine::Button* button = entry.button.get();
        if (entry.page == shown->Name() && button)
            button->Press();  // does nothing while the button cannot be pressed
    }
}

}  // namespace gui
