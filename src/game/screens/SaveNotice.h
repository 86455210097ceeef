#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneSystem.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace gui {

// A strip across the top of the screen while the player's progress is not being saved: a save
// failed (it says why, and that what was not saved is kept and written with the next save), or
// another running game took the store over (this one saves no more). It goes once a save
// succeeds. A system of the scene rather than an object of it, so that a game whose saves go
// through holds exactly the objects it always did; the strip is made from its template
// ("ui/save_notice", whose child "Band/Text" says it) the first time it is needed.
class SaveNotice : public engine::SceneSystem {
  public:
    static constexpr const char* TEMPLATE = "ui/save_notice";
    // How often, in real seconds, the game looks whether another game took its store over.
    static constexpr float OWNER_CHECK = 1.0f;

    void EndFrame(engine::Scene& scene) override;

    // What the strip says; empty when nothing is wrong.
    static std::string MessageFor(bool owned, const std::string& failure);

  private:
    void Show(engine::Scene& scene, const std::string& text);

    engine::Handle<engine::GameObject> strip_;
    std::string shown_;
    std::string failure_;  // the save failure last seen
    bool owned_ = true;
    float sinceOwnerCheck_ = 0;
};

}  // namespace gui
