#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace gui {

// A label of the settings page that tells the player, while the sound setting is on, that
// there is no audio device to play it on (the game then plays silently); empty otherwise.
class AudioDeviceNote : public engine::Component {
  public:
    std::string message = "No audio device: playing silently";
    engine::Handle<engine::Text> text;  // the label on the same object

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace gui
