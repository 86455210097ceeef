/*
 * Builds the shop's popups and the readable names of power-ups. Both popups have a single button
 * and quietly do nothing without a page manager.
 */
#include "game/screens/ShopPopups.h"

#include <cctype>

#include "engine/data/FieldCodec.h"
#include "game/screens/PageManager.h"

namespace shop {

// What the pattern "(\B[A-Z])" replaced by " $1" does: a capital is inside a word when a
// letter, digit or underscore comes right before it.
std::string DisplayName(PowerUp powerUp) {
    std::string name;
    for (char c : engine::EnumName(powerUp)) {
        // For "ExtraLife" the L follows an "a", so a blank goes in first. The cast to unsigned
        // char is needed because a negative char is undefined for isalnum.
        const bool inWord =
            !name.empty() &&
            (std::isalnum(static_cast<unsigned char>(name.back())) || name.back() == '_');
        if (inWord && std::isupper(static_cast<unsigned char>(c)))
            name.push_back(' ');
        name.push_back(c);
    }
    return name;
}

void Confirm(const std::string& title, std::function<void()> confirmed) {
    gui::PageManager* pages = gui::PageManager::Instance();
    if (!pages)
        return;
    // Closing comes first because the action may open a popup of its own, as SkinButton::Buy does
    // when coins run short; closing afterwards would hide it.
    pages->Popup(Popup::Normal, title, {"confirm"}, {[confirmed = std::move(confirmed)] {
                     if (gui::PageManager* p = gui::PageManager::Instance())
                         p->HideAllPopups();
                     confirmed();
                 }});
}

void OutOfCoins() {
    gui::PageManager* pages = gui::PageManager::Instance();
    if (!pages)
        return;
    pages->Popup(Popup::Normal, "Oh no, You run out of zib coin!", {"get zib coins"}, {[] {
                     if (gui::PageManager* p = gui::PageManager::Instance()) {
                         p->HideAllPopups();
                         p->ShowPage(Page::ShopCoin);
                     }
                 }});
}

}  // namespace shop
