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
    return touches_[static_cast<std::size_t>(index)];
}

bool Input::GetKeyDown(KeyCode key) {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

void Input::SetFrame(std::vector<Touch> touches, std::vector<KeyCode> keysDown,
                     Vector2 mousePosition) {
    touches_ = std::move(touches);
    keysDown_ = std::move(keysDown);
    mousePosition_ = mousePosition;
}

}  // namespace engine
