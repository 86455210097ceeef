#pragma once

#include <optional>
#include <string>

namespace engine {
class IPreferenceStore;
}

namespace app {

// What a run that ends must say about the saves it made: writes a failed save left waiting
// are tried once more, and when any save of the run failed the error to exit with (nothing when
// every save went through).
std::optional<std::string> FailedSavesAtExit(engine::IPreferenceStore& store);

}  // namespace app
