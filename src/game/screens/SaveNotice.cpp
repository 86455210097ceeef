#include "game/screens/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/PrintableText.h"
#include "engine/ui/Text.h"

namespace gui {

std::string SaveNotice::MessageFor(const std::string& failure) {
    return "Progress not saved (" + engine::PrintableText(failure) +
           "). It is kept and saved again with the next save.";
}

void SaveNotice::Start() {
    Show(engine::Preferences::Store().SaveFailure());
}

void SaveNotice::Update() {
    const std::string& failure = engine::Preferences::Store().SaveFailure();
    if (failure != shown_)
        Show(failure);
}

void SaveNotice::Show(const std::string& failure) {
    shown_ = failure;
    if (engine::Text* text = message.get())
        text->SetText(failure.empty() ? std::string() : MessageFor(failure));
    if (engine::GameObject* strip = band.get())
        strip->SetActive(!failure.empty());
}

}  // namespace gui
