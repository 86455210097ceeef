/*
 * Shows a blocking SDL warning box with two buttons and turns the answer into a yes or no.
 */
#include "engine/platform/detail/TakeOverPrompt.h"

#include <SDL.h>

namespace engine {

bool AskToTakeOver(const std::string& store) {
    const std::string text = "Flickboard is open elsewhere on this progress (" + store +
                             ").\n\nTake over here? The other window then stops saving.";
    // The second value of each button is the id SDL reports back; Escape picks 0 and Return picks
    // 1.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Quit"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Take over"},
    };
    const SDL_MessageBoxData box = {SDL_MESSAGEBOX_WARNING,
                                    nullptr,
                                    "Flickboard is open elsewhere",
                                    text.c_str(),
                                    SDL_arraysize(buttons),
                                    buttons,
                                    nullptr};
    int chosen = 0;
    // A non-zero result means the box failed, which counts as declining, as does every id but 1.
    return SDL_ShowMessageBox(&box, &chosen) == 0 && chosen == 1;
}

}  // namespace engine
