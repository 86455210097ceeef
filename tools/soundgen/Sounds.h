#pragma once

#include <optional>
#include <string>

#include "Synth.h"

namespace soundgen {

// The recipe of the game's sound or music loop of that name; nothing for an unknown name.
// The same name always gives the same samples.
std::optional<Buffer> MakeSound(const std::string& name);

// The music loops (long, kept compressed) as against the short effects.
bool IsMusic(const std::string& name);

}  // namespace soundgen
