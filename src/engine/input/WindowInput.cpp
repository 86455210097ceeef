/*
 * Keeps SDL out of callers' sight by returning only the interface.
 */
#include "engine/input/WindowInput.h"

#include "engine/input/detail/SdlInputSource.h"

namespace engine {

std::unique_ptr<IInputSource> CreateWindowInputSource() {
    return std::make_unique<SdlInputSource>();
}

}  // namespace engine
