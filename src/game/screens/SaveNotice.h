#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace gui {

// A strip across the top of the screen while the player's progress could not be saved: it says
// why, and that what was not saved is kept and written with the next save. It goes once a save
// succeeds.
class SaveNotice : public engine::Component {
  public:
    engine::Handle<engine::GameObject> band;
    engine::Handle<engine::Text> message;

    void Start() override;
    void Update() override;

    static std::string MessageFor(const std::string& failure);

  private:
    void Show(const std::string& failure);

    std::string shown_;
};

}  // namespace gui
