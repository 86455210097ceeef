#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace gui {

// A strip across the top of the screen while the player's progress is not being saved: a save
// failed (it says why, and that what was not saved is kept and written with the next save), or
// another running game took the store over (this one saves no more). It goes once a save
// succeeds.
class SaveNotice : public engine::Component {
  public:
    // How often, in real seconds, the game looks whether another game took its store over.
    static constexpr float OWNER_CHECK = 1.0f;

    engine::Handle<engine::GameObject> band;
    engine::Handle<engine::Text> message;

    void Start() override;
    void Update() override;

    // What the strip says; empty when nothing is wrong.
    static std::string MessageFor(bool owned, const std::string& failure);

  private:
    void Show(const std::string& text);

    std::string shown_;
    std::string failure_;  // the save failure last seen
    bool owned_ = true;
    float sinceOwnerCheck_ = 0;
};

}  // namespace gui
