#pragma once

#include <string>

#include "engine/data/Json.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

// The object's path from its scene root, as an input script's press names it.
std::string PathOf(const engine::GameObject& object);

// What the player sees of the interface: `page` (the page shown, or arriving), `popup` (shown,
// title, captions) and, for the shown page and popup, `labels` (path, text, rect: the box of the
// text as drawn) and `buttons` (path, caption, interactable, rect: the button's box), so a script
// can read what the player reads and press what the player would press by its path. Rects are
// [x, y, width, height] in screen pixels from the lower-left corner, y up; the interface is laid
// out for the screen as it is before they are read.
engine::Json ScreenDump(engine::Scene& scene);

}  // namespace game
