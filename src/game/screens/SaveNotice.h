#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TemplateRef.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace gui {

// A strip across the top of the screen while the player's progress is not being saved: a save
// failed (it says why, and that what was not saved is kept and written with the next save), or
// another running game took the store over (this one saves no more). It goes once a save
// succeeds. The strip is made from its template the first time it is needed, under this
// component's object.
class SaveNotice : public engine::Component {
  public:
    // How often, in real seconds, the game looks whether another game took its store over.
    static constexpr float OWNER_CHECK = 1.0f;

    // The strip: its text is the child "Band/Text".
    engine::TemplateRef notice;

    void Start() override;
    void Update() override;

    // What the strip says; empty when nothing is wrong.
    static std::string MessageFor(bool owned, const std::string& failure);

  private:
    void Show(const std::string& text);

    engine::Handle<engine::GameObject> strip_;
    std::string shown_;
    std::string failure_;  // the save failure last seen
    bool owned_ = true;
    float sinceOwnerCheck_ = 0;
};

}  // namespace gui
