/*
 * Ties a recording to the game version, seed and level it was made with. FirstLevel notes the
 * first level a run plays; RecordingHeader writes that into a new recording, and ReplayCheck
 * compares it with the header of the one being replayed.
 */
#include "app/ReplayCheck.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/diagnostics/LevelDataHash.h"
#include "game/progress/LevelManager.h"

namespace app {

const char* GameVersion() {
    return FLICKBOARD_VERSION;
}

void FirstLevel::Observe() {
    // Latched: later levels of the same run never replace the first.
    if (known_)
        return;
    controller::LevelManager* manager = controller::LevelManager::Instance();
    controller::LevelManager::LevelType* level = manager ? manager->CurrentLevel() : nullptr;
    // Tried again on the next call until the level is both current and loaded and has a template
    // to hash.
    if (!level || !manager->LoadedLevel() || !level->Template())
        return;
    known_ = true;
    name_ = level->Name();
    hash_ = controller::LevelDataHash(*level->Template());
}

engine::RecordingHeader RecordingHeader(const Options& options, const FirstLevel& level) {
    // If no level was ever seen, name and hash are empty, and LevelMatches later accepts such a
    // header.
    return {GameVersion(), options.seed, level.name(), level.hash()};
}

std::optional<ReplayCheck> ReplayCheck::Open(const Options& options) {
    if (options.replayPath.empty())
        return std::nullopt;
    std::ifstream in(options.replayPath);
    // With exceptions off, a missing or malformed file gives a discarded value instead of
    // throwing.
    engine::Json recording = engine::Json::parse(in, nullptr, false);
    auto header = engine::InputRecording::ReadHeader(recording);
    if (!header)
        return std::nullopt;  // an older recording, or not one: the replay says why it fails
    if (header->gameVersion != GameVersion()) {
        engine::Log::Warning("replay: recorded with game version " + header->gameVersion +
                             ", this is " + GameVersion());
    }
    return ReplayCheck(*header);
}

bool ReplayCheck::LevelMatches(const FirstLevel& level) const {
    // Passes while there is nothing to compare yet, so it can be called from the first frame on.
    if (!level.known() || header_.level.empty())
        return true;
    if (level.name() == header_.level && level.hash() == header_.levelHash)
        return true;
    engine::Log::Error("replay: recorded on level " + header_.level + " (data " +
                       header_.levelHash + "), but this is " + level.name() + " (data " +
                       level.hash() + "): the level has changed, stopping");
    return false;
}

}  // namespace app
