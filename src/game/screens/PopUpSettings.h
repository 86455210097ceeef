#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace gui {

// Fills a popup: its title, and each listed button's caption and press action.
class PopUpSettings : public engine::Component {
  public:
    engine::Handle<engine::Text> title;
    std::vector<engine::Handle<engine::Button>> buttons;

    // Button i gets captions[i] and functions[i], replacing the action an earlier Setup gave it
    // (the presses authored on the button stay). False, with an error, when a button has no
    // caption or action: the buttons before it keep their new ones.
    bool Setup(const std::string& titleText, const std::vector<std::string>& captions,
               const std::vector<std::function<void()>>& functions);

    // What the popup reads now: its title and its buttons' captions.
    std::string TitleText() const;
    std::vector<std::string> Captions() const;

  private:
    void Run(std::size_t button) const;
    // The action each button runs; the buttons call through here, so a new Setup replaces
    // only what the previous one gave.
    std::vector<std::function<void()>> actions_;
};

// The text a button shows: its first active label, on it or below it.
engine::Text* CaptionOf(const engine::Button& button);

}  // namespace gui
