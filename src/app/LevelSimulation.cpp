#include "app/LevelSimulation.h"

#include <cmath>
#include <limits>
#include <memory>

#include "app/GameServices.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/level_objects/Endpoint.h"
#include "game/piece/Player.h"
#include "game/piece/TouchInput.h"
#include "game/progress/LevelManager.h"

namespace app {

namespace {

using engine::Vector2;

// A shot whose pieces are still moving this long after it is given up on.
constexpr int MAX_FRAMES_PER_SHOT = 1800;
// Frames past the outcome that a solution keeps, so that its replay sees the same end.
constexpr int TAIL_MARGIN = 10;

struct Drag {
    Vector2 from, to;
};

// The finger moves through the screen's centre, so that a full pull fits on any screen. The
// flick input measures pulls in the interface's reference pixels: on this screen a pull is
// that many times the interface's scale factor.
Drag DragFor(const Shot& shot, const Options& options) {
    Vector2 centre(static_cast<float>(options.width) * 0.5f,
                   static_cast<float>(options.height) * 0.5f);
    engine::Screen::width = options.width;
    engine::Screen::height = options.height;
    float half = shot.pull * engine::Canvas().scaleFactor() * 0.5f;
    float radians = shot.angle * engine::math::DEG_TO_RAD;
    Vector2 towards(std::sin(radians) * half, std::cos(radians) * half);
    // The carrom goes the opposite way to the pull.
    return {centre + towards, centre - towards};
}

engine::InputFrame TouchFrame(engine::TouchEventType type, Vector2 position) {
    engine::InputFrame frame;
    frame.touches.push_back({0, type, position});
    frame.mousePosition = position;
    return frame;
}

// The same frames as a script's {"drag": {"from", "to", "frames": DRAG_FRAMES}}.
int PushDrag(engine::ScriptedInputSource& feed, const Drag& drag) {
    feed.Push(TouchFrame(engine::TouchEventType::Down, drag.from));
    for (int k = 1; k <= DRAG_FRAMES; ++k) {
        float t = static_cast<float>(k) / static_cast<float>(DRAG_FRAMES);
        feed.Push(TouchFrame(engine::TouchEventType::Move, drag.from + (drag.to - drag.from) * t));
    }
    feed.Push(TouchFrame(engine::TouchEventType::Up, drag.to));
    return DRAG_FRAMES + 2;
}

// The board is at rest and the player may flick.
bool ReadyForShot() {
    controller::GameLoader* loader = controller::GameManager::gameLoader.get();
    auto* input = loader ? loader->GetComponent<player::TouchInput>() : nullptr;
    if (!input || !input->enabled() || !input->movementEnabled ||
        !controller::GameCarromManager::carrom)
        return false;
    for (const auto& handle : controller::GameCarromManager::carromStats) {
        const player::Player* piece = handle.get();
        if (piece && piece->gameObject().activeInHierarchy() && piece->isMoving)
            return false;
    }
    return true;
}

// From the main carrom at rest to the nearest end point of the most stars on the board.
float DistanceToBestEnd() {
    controller::LevelManager* manager = controller::LevelManager::Instance();
    engine::GameObject* level = manager ? manager->LoadedLevel() : nullptr;
    float best = std::numeric_limits<float>::max();
    if (!level)
        return best;
    int most = 0;
    for (auto* end : level->GetComponentsInChildren<interaction::Endpoint>(true))
        most = std::max(most, end->StarCount());
    for (const auto& handle : controller::GameCarromManager::carromStats) {
        const player::Player* piece = handle.get();
        if (!piece || !piece->isMain || !piece->gameObject().activeInHierarchy())
            continue;
        for (auto* end : level->GetComponentsInChildren<interaction::Endpoint>(true)) {
            if (end->StarCount() != most)
                continue;
            engine::Vector3 d = end->transform().position() - piece->transform().position();
            best = std::min(best, std::sqrt(d.x * d.x + d.z * d.z));
        }
    }
    return best;
}

}  // namespace

SimulationResult SimulateShots(const Options& requested, std::span<const Shot> shots) {
    Options options = requested;
    options.headless = true;
    options.level = requested.solve.level;
    GameServices services(options);
    AdSession ads(options, true);
    engine::Scene scene;
    AddCoreSystems(scene);
    // The systems a headless run has, in its order, fed by this loop instead of a script.
    auto source = std::make_unique<engine::ScriptedInputSource>();
    engine::ScriptedInputSource& feed = *source;
    scene.AddSystem<engine::InputSystem>(std::move(source));
    scene.AddSystem<engine::UiSystem>(scene);
    SimulationResult result;
    if (!engine::LoadSceneFile(scene, "scenes/main"))
        return result;
    AddDevelopmentAids(options, scene);

    int idle = 0;      // empty frames since the last flick's finger lifted
    int dragging = 0;  // frames of the current flick still queued
    std::size_t next = 0;
    int sinceShot = 0;
    while (sinceShot < MAX_FRAMES_PER_SHOT) {
        scene.Frame(options.dt);
        ++result.frames;
        ++sinceShot;
        // The level starts with the scene's first frame, or not at all.
        controller::LevelManager* manager = controller::LevelManager::Instance();
        result.loaded = manager && manager->LoadedLevel();
        if (!result.loaded)
            return result;
        if (dragging > 0) {
            --dragging;
            continue;
        }
        ++idle;
        if (controller::GameManager::outcome != controller::GameManager::Outcome::None) {
            result.ended = true;
            result.stars = controller::GameManager::outcome == controller::GameManager::Outcome::Won
                               ? controller::GameManager::stars
                               : 0;
            break;
        }
        if (!ReadyForShot())
            continue;
        if (next == shots.size() || next == SimulationResult::MAX_SHOTS)
            break;
        // This frame was idle too: the flick's finger goes down on the next one.
        result.waits[next] = idle;
        dragging = PushDrag(feed, DragFor(shots[next], options));
        ++next;
        idle = 0;
        sinceShot = 0;
    }
    result.shotsPlayed = static_cast<int>(next);
    result.tail = idle + TAIL_MARGIN;
    result.distance = result.stars > 0 ? 0.0f : DistanceToBestEnd();
    return result;
}

engine::Json SolutionScript(const Options& options, std::span<const Shot> shots,
                            const SimulationResult& result) {
    engine::Json steps = engine::Json::array();
    for (int i = 0; i < result.shotsPlayed; ++i) {
        Drag drag = DragFor(shots[static_cast<std::size_t>(i)], options);
        steps.push_back({{"wait", result.waits[static_cast<std::size_t>(i)]}});
        steps.push_back({{"drag",
                          {{"from", {drag.from.x, drag.from.y}},
                           {"to", {drag.to.x, drag.to.y}},
                           {"frames", DRAG_FRAMES}}}});
    }
    steps.push_back({{"wait", result.tail}});
    return {{"level", options.solve.level.Name()},
            {"stars", result.stars},
            {"seed", options.seed},
            {"size", std::to_string(options.width) + "x" + std::to_string(options.height)},
            {"steps", steps}};
}

}  // namespace app
