#pragma once

#include <memory>

#include "engine/platform/IPreferenceStore.h"

namespace engine {

// The preference store the game uses, chosen at start-up (a memory store until one is set).
class Preferences {
  public:
    static IPreferenceStore& Store();
    static void SetStore(std::unique_ptr<IPreferenceStore> store);
};

}  // namespace engine
