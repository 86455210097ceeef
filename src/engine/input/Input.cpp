/*
 * Answers queries about the frame last stored with SetFrame; an out-of-range touch index is
 * logged, not followed.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input::GetTouch(" + std::to_string(index) + "): there are " +
                   std::to_string(touchCount()) + " touches");
        return {};
    }
    return frame_.touches[static_cast<std::size_t>(index)];
}

// A linear search, as the lists hold one frame's keys.
bool Input::Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace engine
