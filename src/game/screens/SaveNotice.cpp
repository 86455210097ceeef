#include "game/screens/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/PrintableText.h"
#include "engine/ui/Text.h"

namespace gui {

std::string SaveNotice::MessageFor(bool owned, const std::string& failure) {
    if (!owned)
        return "This game was taken over in another window and saves no more. Play on there.";
    if (failure.empty())
        return {};
    return "Progress not saved (" + engine::PrintableText(failure) +
           "). It is kept and saved again with the next save.";
}

void SaveNotice::Start() {
    engine::IPreferenceStore& store = engine::Preferences::Store();
    owned_ = store.Owned();
    failure_ = store.SaveFailure();
    Show(MessageFor(owned_, failure_));
}

void SaveNotice::Update() {
    engine::IPreferenceStore& store = engine::Preferences::Store();
    const std::string& failure = store.SaveFailure();
    // Asked seldom (on the desktop it reads a file), and at once when a save has just failed,
    // which may be why.
    sinceOwnerCheck_ += engine::Time::unscaledDeltaTime;
    if (owned_ && (sinceOwnerCheck_ >= OWNER_CHECK || failure != failure_)) {
        sinceOwnerCheck_ = 0;
        owned_ = store.Owned();
    }
    failure_ = failure;
    const std::string text = MessageFor(owned_, failure);
    if (text != shown_)
        Show(text);
}

void SaveNotice::Show(const std::string& text) {
    shown_ = text;
    if (!strip_ && !text.empty() && notice)
        strip_ = scene().Instantiate(*notice.get(), &transform());
    engine::GameObject* strip = strip_.get();
    if (!strip)
        return;
    if (engine::Transform* label = strip->transform().Find("Band/Text")) {
        if (auto* words = label->gameObject().GetComponent<engine::Text>())
            words->SetText(text);
    }
    strip->SetActive(!text.empty());
}

}  // namespace gui
