/*
 * Samples the current carrom's position on each physics step, files the finished paths under the
 * level's name and draws the kept ones as line objects. FixedUpdate notices a new level object or
 * an outcome and closes the attempt through EndAttempt; clearing drawn_ is its signal to
 * LateUpdate, which then redraws once. Attempts are kept per level name, so going back to a level
 * brings its earlier trails back.
 */
#include "game/diagnostics/GhostTrails.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameManager.h"
#include "game/progress/LevelManager.h"
#include "game/progress/SettingsManager.h"

namespace controller {

namespace {

bool Shown() {
    SettingsManager* settings = SettingsManager::Instance();
    // With no settings manager in the scene, the trails are shown.
    return !settings || settings->GhostTrails();
}

}  // namespace

const std::deque<GhostTrails::Attempt>& GhostTrails::AttemptsOf(const std::string& level) const {
    // One shared empty list, so that the returned reference stays valid for a level with no
    // attempts.
    static const std::deque<Attempt> none;
    auto it = attempts_.find(level);
    return it == attempts_.end() ? none : it->second;
}

std::string GhostTrails::CurrentLevel() const {
    LevelManager* manager = LevelManager::Instance();
    LevelManager::LevelType* level = manager ? manager->CurrentLevel() : nullptr;
    return level && manager->LoadedLevel() ? level->Name() : std::string();
}

void GhostTrails::FixedUpdate() {
    LevelManager* manager = LevelManager::Instance();
    engine::GameObject* loaded = manager ? manager->LoadedLevel() : nullptr;
    if (loaded != levelObject_.get()) {
        // A new copy of a level: whatever was played on the old one is an attempt.
        EndAttempt();
        // Changed only after EndAttempt, which files the path under level_ while that still names
        // the old level.
        levelObject_ = loaded;
        level_ = CurrentLevel();
        ended_ = false;
        drawn_ = false;
    }
    if (level_.empty() || ended_)
        return;
    if (GameManager::outcome != GameManager::Outcome::None) {
        // One last sample before the attempt is filed. ended_ then stops recording until another
        // level object is loaded.
        Record();
        EndAttempt();
        ended_ = true;
        drawn_ = false;
        return;
    }
    Record();
}

void GhostTrails::Record() {
    engine::GameObject* carrom = GameCarromManager::carrom.get();
    if (!carrom)
        return;
    engine::Vector3 at = carrom->transform().position() + engine::Vector3(0, LIFT, 0);
    // A different carrom starts a new path, and so does the first sample after EndAttempt has
    // emptied the list.
    if (carrom != carrom_.get() || current_.empty()) {
        carrom_ = carrom;
        current_.push_back({at});
        return;
    }
    std::vector<engine::Vector3>& path = current_.back();
    // Measured from the last stored point, not the last step, so slow movement adds up: in a
    // straight line at 0.1 per step, the third step (0.3) is stored.
    if (engine::math::Distance(path.back(), at) >= SAMPLE_DISTANCE)
        path.push_back(at);
}

void GhostTrails::EndAttempt() {
    // A carrom that never moved leaves no trail.
    std::erase_if(current_, [](const auto& path) { return path.size() < 2; });
    if (!level_.empty() && !current_.empty()) {
        std::deque<Attempt>& kept = attempts_[level_];
        kept.push_back(std::move(current_));
        while (static_cast<int>(kept.size()) > MAX_ATTEMPTS)
            kept.pop_front();
    }
    current_.clear();
    carrom_ = nullptr;
}

void GhostTrails::LateUpdate() {
    bool shown = Shown();
    // Switching the setting either way forces a redraw, which removes the lines or brings them
    // back.
    if (shown != shown_) {
        shown_ = shown;
        drawn_ = false;
    }
    if (!drawn_)
        Redraw();
}

void GhostTrails::Redraw() {
    // Set before the early return, so that hidden trails or a missing level do not cause a redraw
    // every frame.
    drawn_ = true;
    for (auto& line : lines_) {
        if (engine::GameObject* object = line.get())
            scene().Destroy(*object);
    }
    lines_.clear();
    if (!shown_ || !levelObject_)
        return;
    const std::deque<Attempt>& kept = AttemptsOf(level_);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // The newest at `color`, each older one at a fraction of its opacity.
        engine::Color tint = color;
        // With three attempts kept and an opacity of 0.5, the oldest gets about 0.17, the next
        // 0.33 and the newest 0.5.
        tint.a *= static_cast<float>(i + 1) / static_cast<float>(kept.size());
        for (const auto& path : kept[i]) {
            engine::GameObject& object = scene().CreateGameObject("GhostTrail", &transform());
            auto& line = object.AddComponent<engine::LineRenderer>();
            line.SetPositions(path);
            line.startColor = line.endColor = tint;
            line.SetWidth(width);
            lines_.emplace_back(&object);
        }
    }
}

}  // namespace controller
