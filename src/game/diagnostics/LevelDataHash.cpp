/*
 * Folds the bytes of a template's dumped JSON, in order, into a 64-bit value and returns it as
 * text.
 */
#include "game/diagnostics/LevelDataHash.h"

#include <cstdint>
#include <cstdio>

#include "engine/data/Template.h"

namespace controller {

std::string LevelDataHash(const engine::Template& level) {
    // FNV-1a: stable across builds and machines, unlike std::hash.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : level.json().dump()) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    // Sixteen digits and the terminating null; zero padding keeps small values at full length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace controller
