/*
 * Fills a popup and routes its button presses. Setup writes the title and captions and stores one
 * action per button in actions_. The listener put on a button holds only an index and a handle to
 * this component, and a press goes through Run, which looks the action up at that moment. A later
 * Setup therefore swaps what a press does without touching the listeners.
 */
#include "game/screens/PopUpSettings.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace gui {

engine::Text* CaptionOf(const engine::Button& button) {
    return button.GetComponentInChildren<engine::Text>();
}

bool PopUpSettings::Setup(const std::string& titleText, const std::vector<std::string>& captions,
                          const std::vector<std::function<void()>>& functions) {
    if (engine::Text* label = title.get())
        label->SetText(titleText);
    // Only buttons past the end of actions_ get a listener. A second Setup with the same three
    // buttons adds none, so a press still runs one action, not two.
    if (actions_.size() < buttons.size()) {
        engine::Handle<PopUpSettings> self(this);
        for (std::size_t i = actions_.size(); i < buttons.size(); ++i) {
            if (engine::Button* button = buttons[i].get()) {
                button->onClick.AddListener([self, i] {
                    if (const PopUpSettings* settings = self.get())
                        settings->Run(i);
                });
            }
        }
        actions_.resize(buttons.size());
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (i >= captions.size() || i >= functions.size()) {
            engine::Log::Error("PopUpSettings on " + gameObject().name() +
                               ": no caption or action for button " + std::to_string(i));
            return false;
        }
        if (engine::Button* button = buttons[i].get()) {
            if (engine::Text* caption = CaptionOf(*button))
                caption->SetText(captions[i]);
        }
        actions_[i] = functions[i];
    }
    return true;
}

void PopUpSettings::Run(std::size_t button) const {
    // Calling an empty std::function throws, so a button given an empty action does nothing.
    if (button >= actions_.size() || !actions_[button])
        return;
    auto action = actions_[button];  // the action may set the popup up anew
    action();
}

std::string PopUpSettings::TitleText() const {
    const engine::Text* label = title.get();
    return label ? label->text : std::string();
}

std::vector<std::string> PopUpSettings::Captions() const {
    std::vector<std::string> out;
    for (const auto& handle : buttons) {
        const engine::Button* button = handle.get();
        const engine::Text* caption = button ? CaptionOf(*button) : nullptr;
        // A missing button or label still adds an empty string, so entry i belongs to button i.
        out.push_back(caption ? caption->text : std::string());
    }
    return out;
}

}  // namespace gui
