/*
 * Checks the preference store at the end of each frame and shows a strip while saving fails or the
 * store belongs to another game. EndFrame turns the store's state into a text through MessageFor
 * and calls Show only when that text changes or a needed strip is missing. An empty text hides the
 * strip, which is kept for reuse.
 */
#include "game/screens/SaveNotice.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/PrintableText.h"
#include "engine/ui/Text.h"

namespace gui {

std::string SaveNotice::MessageFor(bool owned, const std::string& failure) {
    // Lost ownership outranks a failure, since its text must not promise a later save.
    if (!owned)
        return "This game was taken over in another window and saves no more. Play on there.";
    if (failure.empty())
        return {};
    return "Progress not saved (" + engine::PrintableText(failure) +
           "). It is kept and saved again with the next save.";
}

void SaveNotice::EndFrame(engine::Scene& scene) {
    engine::IPreferenceStore& store = engine::Preferences::Store();
    const std::string& failure = store.SaveFailure();
    // Asked seldom (on the desktop it reads a file), and at once when a save has just failed,
    // which may be why.
    sinceOwnerCheck_ += engine::Time::unscaledDeltaTime;
    // Once ownership is lost it is not asked for again, so that message stays for the rest of this
    // object's life.
    if (owned_ && (sinceOwnerCheck_ >= OWNER_CHECK || failure != failure_)) {
        sinceOwnerCheck_ = 0;
        owned_ = store.Owned();
    }
    failure_ = failure;
    const std::string text = MessageFor(owned_, failure);
    // A scene change takes the strip with it: made again while it is still needed.
    if (text != shown_ || (!text.empty() && !strip_))
        Show(scene, text);
}

void SaveNotice::Show(engine::Scene& scene, const std::string& text) {
    shown_ = text;
    // With nothing to say, no strip is made.
    if (!strip_ && !text.empty()) {
        std::vector<engine::DataError> errors;
        auto tmpl = engine::TemplateLibrary::Default().Load(TEMPLATE, errors);
        for (const engine::DataError& error : errors)
            engine::Log::Error(error.ToString());
        if (tmpl)
            strip_ = scene.Instantiate(*tmpl);
    }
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
