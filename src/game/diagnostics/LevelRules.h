#pragma once

#include <string>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/Json.h"

namespace engine {
class GameObject;
}

namespace controller {

// The game's own rules for a built (not running) level, beyond what its data format checks:
// exactly one starting point with a non-empty queue and at least one end point; starting points
// and coins are leaves of the level (the level set-up looks at leaves only); at most
// LevelType::MAX_COINS coins; keys and buttons wired to enabled transformations; polar links to
// other posts of the same level; a blower facing a surface within its range; walls on the walls'
// layer; scales, collider shapes and masses that the physics can take. `json` is the level's
// data, so that each fault names the JSON path of the value (or the object) it is in.
std::vector<engine::DataError> CheckLevelRules(const engine::GameObject& level,
                                               const engine::Json& json, const std::string& file);

// The catalogue's rules for a built scene: chapters in their order, each unlocked by more stars
// than the one before. `json` is the scene's data.
std::vector<engine::DataError> CheckCatalogueRules(const std::vector<engine::GameObject*>& roots,
                                                   const engine::Json& json,
                                                   const std::string& file);

}  // namespace controller
