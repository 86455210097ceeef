#pragma once

#include <memory>

#include "engine/platform/IPreferenceStore.h"

namespace engine {

// The preference store the game uses, chosen at start-up (a memory store until one is set).
class Preferences {
  public:
    static IPreferenceStore& Store();
    static void SetStore(std::unique_ptr<IPreferenceStore> store);
    // Stands a memory store in for a preference file that could not be used (the reason is
    // logged): nothing reaches the file, and Usable() is false until the next SetStore.
    static void SetRefused();
    // False when the game must not start: it would play on in memory and lose every save.
    static bool Usable();
};

}  // namespace engine
