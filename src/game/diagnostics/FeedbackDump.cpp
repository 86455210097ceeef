/*
 * Adds the state of music, settings, palette and vibrations to a JSON dump. A helper for each part
 * reads the live managers or the recorded requests without changing them, and a part whose manager
 * does not exist becomes null. AddFeedbackState writes under fixed keys, replacing whatever the
 * caller's object already held there.
 */
#include "game/diagnostics/FeedbackDump.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Vibration.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/progress/PalletSystem.h"
#include "game/progress/SettingsManager.h"

namespace game {

namespace {

using engine::Json;

Json Music() {
    const controller::AudioManager* audio = controller::AudioManager::Instance();
    if (!audio)
        return nullptr;
    const engine::AudioSource* source = audio->backgroundSource.get();
    // The track comes from the manager's bookkeeping, while clip and volume come from the source.
    // During the first half of a cross-fade they disagree: the track already names the new music
    // and the clip is still the old one.
    const bool playing = audio->playingBGM >= 0;
    return {
        {"track", playing ? Json(std::string(engine::EnumName(static_cast<BGM>(audio->playingBGM))))
                          : Json(nullptr)},
        {"playing", source && source->isPlaying()},
        {"clip", source && source->clip() ? Json(source->clip()->name()) : Json(nullptr)},
        {"volume", source ? source->volume() : 0.0f},
        {"fading", audio->Fading()}};
}

Json Settings() {
    const controller::SettingsManager* settings = controller::SettingsManager::Instance();
    if (!settings)
        return nullptr;
    return {{"sound", settings->Sound()},
            {"vibration", settings->Vibration()},
            {"reducedMotion", settings->ReducedMotion()},
            {"shapeCues", settings->ShapeCues()},
            {"leftHanded", settings->LeftHanded()}};
}

Json Palette() {
    const controller::GameLoader* loader = controller::GameManager::gameLoader.get();
    // The palette system is looked up on the game loader's own object, so without a loader there
    // is no palette to report.
    const controller::PalletSystem* palette =
        loader ? loader->GetComponent<controller::PalletSystem>() : nullptr;
    // Null also stands for a palette system that has not set shownChapter yet.
    if (!palette || !palette->shownChapter)
        return nullptr;
    return std::string(engine::EnumName(*palette->shownChapter));
}

Json Vibrations() {
    using Kind = controller::Vibration::Request::Kind;
    // Created as an array from the start, so a run without vibrations dumps an empty list and not
    // null.
    Json out = Json::array();
    for (const controller::Vibration::Request& r : controller::Vibration::state.requests) {
        switch (r.kind) {
            case Kind::Duration:
                out.push_back({{"ms", r.milliseconds}});
                break;
            case Kind::Pattern:
                // Here ms is the on time of a single pass, so a pattern of 0, 100, 50, 200 shows
                // 300 whatever its repeat index.
                out.push_back(
                    {{"ms", r.milliseconds}, {"pattern", r.pattern}, {"repeat", r.repeat}});
                break;
            case Kind::Cancel:
                // The length of 0 stored with a cancel is left out, so it cannot be mistaken for a
                // vibration of 0 milliseconds.
                out.push_back({{"cancel", true}});
                break;
        }
    }
    return out;
}

}  // namespace

void AddFeedbackState(Json& dump) {
    dump["music"] = Music();
    dump["settings"] = Settings();
    dump["palette"] = Palette();
    dump["vibrations"] = Vibrations();
}

}  // namespace game
