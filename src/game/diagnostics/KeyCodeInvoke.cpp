/*
 * Checks a list of key and event pairs each frame and invokes the event of each key that went down
 * in that frame. Awake takes the list's length and warns about repeated keys; Update then relies
 * on that length.
 */
#include "game/diagnostics/KeyCodeInvoke.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace VantrelLib::Game::Miscell {

void KeyCodeInvoke::Pairing::Describe(engine::FieldTable<Pairing>& fields) {
    fields.Field("key", &Pairing::key).Field("invokeEvent", &Pairing::invokeEvent);
}

void KeyCodeInvoke::Awake() {
    // Update loops up to this stored count, so the list must keep its size after Awake.
    count = static_cast<int>(invokeList.size());
    std::set<engine::KeyCode> seen;
    // A duplicate stays in the list and fires too: the warning is all the designer gets.
    for (i = 0; i < count; ++i) {
        current = &invokeList[static_cast<std::size_t>(i)];
        // insert reports false in its second value when the key was already in the set.
        if (!seen.insert(current->key).second) {
            engine::Log::Warning("Duplicate invoke found for key " +
                                 std::string(engine::EnumName(current->key)));
        }
    }
    current = nullptr;
}

void KeyCodeInvoke::Update() {
    for (i = 0; i < count; ++i) {
        current = &invokeList[static_cast<std::size_t>(i)];
        if (engine::Input::GetKeyDown(current->key))
            current->invokeEvent.Invoke();
    }
    current = nullptr;
}

}  // namespace VantrelLib::Game::Miscell
