#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/data/FieldTable.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventList.h"

namespace VantrelLib::Game::Miscell {

// Keyboard shortcuts for development scenes: each key that goes down fires its authored event.
class KeyCodeInvoke : public engine::Component {
  public:
    struct Pairing {
        engine::KeyCode key = engine::KeyCode::None;
        engine::EventList invokeEvent;

        static void Describe(engine::FieldTable<Pairing>& fields);
    };

    std::vector<Pairing> invokeList;

    void Awake() override;
    void Update() override;

  private:
    int i = 0;
    int count = 0;
    const Pairing* current = nullptr;
};

}  // namespace VantrelLib::Game::Miscell
