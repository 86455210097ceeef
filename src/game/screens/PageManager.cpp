/*
 * Switches pages and popups by driving the entries of PageLoader, and keeps only the history of
 * requests itself. ShowPage hides the catalogued pages before showing the one asked for; Popup
 * does the same among popups and leaves the pages alone.
 */
#include "game/screens/PageManager.h"

#include "engine/core/Log.h"
#include "game/screens/PageLoader.h"
#include "game/screens/PopUpSettings.h"

namespace gui {

void PageManager::Awake() {
    if (!_instance)
        _instance = this;
}

void PageManager::ShowPage(Page page) {
    shown.push_back(page);
    // This clears the flag of the requested page too, so asking for the page already up makes it
    // leave and arrive again.
    HideAllPages();
    if (PageType* entry = PageLoader::GetPage(page))
        entry->Show();
}

void PageManager::ShowPage(int page) {
    if (engine::EnumName(static_cast<Page>(page)).empty()) {
        HideAllPages();
        engine::Log::Error("ShowPage: " + std::to_string(page) + " is no page");
        return;
    }
    ShowPage(static_cast<Page>(page));
}

void PageManager::Popup(::Popup popup, const std::string& title,
                        const std::vector<std::string>& buttonCaptions,
                        const std::vector<std::function<void()>>& buttonFunctions) {
    HideAllPopups();
    PopupType* entry = PageLoader::GetPopup(popup);
    if (!entry)
        return;
    PopUpSettings* settings = entry->Settings();
    if (!settings) {
        engine::Log::Error("Popup " + std::string(engine::EnumName(popup)) +
                           " has no PopUpSettings");
        return;
    }
    // If Setup fails, the popup stays hidden, and the others have already been told to leave.
    if (settings->Setup(title, buttonCaptions, buttonFunctions))
        entry->Show();
}

void PageManager::HideAllPages() {
    for (PageType& entry : PageLoader::Pages())
        entry.Hide();
}

void PageManager::HideAllPopups() {
    for (PopupType& entry : PageLoader::Popups())
        entry.Hide();
}

}  // namespace gui
