/*
 * Polls the file of the level being played and swaps an edited version into the running game.
 * Update limits how often Check runs. Check goes from cheap tests to costly ones: file stamp,
 * text, parsed JSON, then a dry build with the level rules; only an edit that passes them all
 * reaches Reload. Stamp and text are stored before parsing, so a faulty file is reported once per
 * save and not at every look.
 */
#include "game/diagnostics/LevelHotReload.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "game/diagnostics/AppDebug.h"
#include "game/diagnostics/DryBuild.h"
#include "game/diagnostics/LevelRules.h"
#include "game/progress/LevelManager.h"

namespace controller {

namespace {

// `text` is left untouched when the file cannot be opened.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

// On the panel in a development run (which writes the engine's log too), else in the log.
void Report(engine::LogLevel level, const std::string& text) {
    if (!AppDebug::IsDevelopment()) {
        engine::Log::Write(level, text);
    } else if (level == engine::LogLevel::Error) {
        AppDebug::LogError(text);
    } else if (level == engine::LogLevel::Warning) {
        AppDebug::LogWarning(text);
    } else {
        AppDebug::Log(text);
    }
}

}  // namespace

void LevelHotReload::Update() {
    sinceCheck_ += engine::Time::unscaledDeltaTime;
    if (sinceCheck_ < CHECK_INTERVAL)
        return;
    // Reset before the real-time test, so a look refused there waits for another 0.25 seconds of
    // frame time. At 1/60 second a frame that is about 15 frames, which a headless run can pass
    // within the 50 milliseconds.
    sinceCheck_ = 0.0f;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastLook_ < REAL_INTERVAL)
        return;
    lastLook_ = now;
    Check();
}

bool LevelHotReload::Check() {
    LevelManager* manager = LevelManager::Instance();
    LevelManager::LevelType* level = manager ? manager->CurrentLevel() : nullptr;
    const engine::Template* current = level ? level->Template() : nullptr;
    if (!current || !manager->LoadedLevel())
        return false;
    FileStamp stamp;
    if (!Look(current->file(), stamp) || stamp == read_)
        return false;  // not saved since the last look (or being replaced: look again later)
    std::string text;
    if (!ReadFile(current->file(), text))
        return false;
    // Stored only after a successful read, so a failed one is tried again. The stamp was taken
    // before reading: a save in between gives a different stamp at the next look.
    read_ = stamp;
    if (text == text_)
        return false;  // saved as it was
    text_ = text;
    std::vector<engine::DataError> errors;
    auto edited = engine::Template::Parse(current->name(), current->file(), text, errors);
    // Catches edits of layout alone, and also the first look, when `text_` is still empty and an
    // unchanged file gets past the text test.
    if (edited && edited->json() == current->json())
        return false;  // what runs is what the file holds
    if (edited) {
        // The level's own rules too, as lint checks them: a level they refuse is not played.
        std::vector<engine::DataError> rules;
        // The built roots exist only during this callback, so the rules must run inside it and
        // hand their faults out through `rules`.
        errors = DryBuild(scene(), *edited, [&](const std::vector<engine::GameObject*>& roots) {
            if (!roots.empty())
                rules = CheckLevelRules(*roots.front(), edited->json(), edited->file());
        });
        errors.insert(errors.end(), rules.begin(), rules.end());
    }
    if (!errors.empty()) {
        for (const engine::DataError& e : errors)
            Report(engine::LogLevel::Error, e.ToString());
        Report(engine::LogLevel::Warning,
               current->file() + " has faults: the level keeps running as it was");
        return false;
    }
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 position = camera ? camera->transform().position() : engine::Vector3{};
    engine::Quaternion rotation = camera ? camera->transform().rotation() : engine::Quaternion{};
    // The edited template goes in before Reload, which takes no argument and has to find it
    // through the level.
    level->levelTemplate.target = edited;
    manager->Reload();
    if (camera) {
        camera->transform().SetPosition(position);
        camera->transform().SetRotation(rotation);
    }
    Report(engine::LogLevel::Info, "reloaded " + current->file());
    return true;
}

bool LevelHotReload::Look(const std::string& path, FileStamp& stamp) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    // Any difference in time or size counts as a save, even a step back to an older time.
    stamp = {static_cast<long long>(info.st_mtim.tv_sec),
             static_cast<long long>(info.st_mtim.tv_nsec), static_cast<long long>(info.st_size)};
    return true;
}

}  // namespace controller
