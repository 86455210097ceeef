#pragma once

#include <string>

namespace engine {
class Template;
}

namespace controller {

// A hash of a level's data (its JSON, whatever the file's layout), as 16 hex digits: a replay
// compares it to know that it plays the level it was recorded on.
std::string LevelDataHash(const engine::Template& level);

}  // namespace controller
