#pragma once

#include <string>

#include "engine/data/Json.h"

namespace engine {
class GameObject;
}

namespace game {

// The object's path from its scene root, as an input script's press names it.
std::string PathOf(const engine::GameObject& object);

// What the player sees of the interface: `page` (the page shown, or arriving), `popup` (shown,
// title, captions) and, for the shown page and popup, `labels` (path, text) and `buttons`
// (path, caption, interactable), so a script can read what the player reads and press what the
// player would press by its path.
engine::Json ScreenDump();

}  // namespace game
