#include "app/LevelSimulation.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "app/GameServices.h"
#include "app/WorkerPool.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Vector.h"
#include "engine/platform/ads/AdServices.h"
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

// All flicks but the last.
std::span<const Shot> Prefix(const std::vector<Shot>& shots) {
    return std::span<const Shot>(shots).first(shots.empty() ? 0 : shots.size() - 1);
}

// Results written by the processes forked from the one that made this, read by it once they
// have ended (memory shared across fork).
class SharedResults {
  public:
    explicit SharedResults(std::size_t count) : count_(count) {
        if (count_ == 0)
            return;
        void* memory =
            mmap(nullptr, Bytes(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        slots_ = memory == MAP_FAILED ? nullptr : static_cast<Slot*>(memory);
        for (std::size_t i = 0; slots_ && i < count_; ++i)
            slots_[i].set = false;
    }
    ~SharedResults() {
        if (slots_)
            munmap(slots_, Bytes());
    }
    SharedResults(const SharedResults&) = delete;
    bool ok() const { return count_ == 0 || slots_; }
    SharedResults& operator=(const SharedResults&) = delete;

    void Set(std::size_t i, const std::optional<SimulationResult>& result) {
        if (slots_ && result)
            slots_[i] = {true, *result};
    }
    std::vector<std::optional<SimulationResult>> Take() const {
        std::vector<std::optional<SimulationResult>> results(count_);
        for (std::size_t i = 0; slots_ && i < count_; ++i) {
            if (slots_[i].set)
                results[i] = slots_[i].result;
        }
        return results;
    }

  private:
    struct Slot {
        bool set;
        SimulationResult result;
    };
    std::size_t Bytes() const { return count_ * sizeof(Slot); }
    std::size_t count_;
    Slot* slots_ = nullptr;
};

}  // namespace

LevelSimulation::LevelSimulation(const Options& requested) : options_(requested) {
    options_.headless = true;
    options_.level = requested.solve.level;
    services_ = std::make_unique<GameServices>(options_);
    ads_ = std::make_unique<AdSession>(options_, true);
    scene_ = std::make_unique<engine::Scene>();
    engine::Scene& scene = *scene_;
    AddCoreSystems(scene);
    // The systems a headless run has, in its order, fed by this loop instead of a script.
    auto source = std::make_unique<engine::ScriptedInputSource>();
    feed_ = source.get();
    scene.AddSystem<engine::InputSystem>(std::move(source));
    scene.AddSystem<engine::UiSystem>(scene);
    if (!engine::LoadSceneFile(scene, "scenes/main")) {
        over_ = true;
        return;
    }
    AddDevelopmentAids(options_, scene);
}

// The scene goes before the ad services and the game's services, as in a run.
LevelSimulation::~LevelSimulation() {
    scene_.reset();
    ads_.reset();
    services_.reset();
}

void LevelSimulation::Play(std::span<const Shot> shots) {
    while (WaitForShot() && next_ < shots.size() && next_ < SimulationResult::MAX_SHOTS)
        Shoot(shots[next_]);
}

bool LevelSimulation::WaitForShot() {
    while (!over_ && !ready_) {
        if (sinceShot_ >= MAX_FRAMES_PER_SHOT) {
            over_ = true;
            break;
        }
        scene_->Frame(options_.dt);
        ++result_.frames;
        ++sinceShot_;
        // The level starts with the scene's first frame, or not at all.
        controller::LevelManager* manager = controller::LevelManager::Instance();
        result_.loaded = manager && manager->LoadedLevel();
        if (!result_.loaded) {
            over_ = true;
            break;
        }
        if (dragging_ > 0) {
            --dragging_;
            continue;
        }
        ++idle_;
        if (controller::GameManager::outcome != controller::GameManager::Outcome::None) {
            result_.ended = true;
            result_.stars =
                controller::GameManager::outcome == controller::GameManager::Outcome::Won
                    ? controller::GameManager::stars
                    : 0;
            over_ = true;
            break;
        }
        ready_ = ReadyForShot();
    }
    return ready_;
}

void LevelSimulation::Shoot(const Shot& shot) {
    // This frame was idle too: the flick's finger goes down on the next one.
    result_.waits[next_] = idle_;
    dragging_ = PushDrag(*feed_, DragFor(shot, options_));
    ++next_;
    idle_ = 0;
    sinceShot_ = 0;
    ready_ = false;
}

SimulationResult LevelSimulation::Result() {
    SimulationResult result = result_;
    if (!result.loaded)
        return result;
    result.shotsPlayed = static_cast<int>(next_);
    result.tail = idle_ + TAIL_MARGIN;
    result.distance = result.stars > 0 ? 0.0f : DistanceToBestEnd();
    return result;
}

SimulationResult SimulateShots(const Options& options, std::span<const Shot> shots) {
    LevelSimulation simulation(options);
    simulation.Play(shots);
    return simulation.Result();
}

std::vector<std::optional<SimulationResult>> SimulateAll(
    const Options& options, const std::vector<std::vector<Shot>>& lists, int jobs) {
    // The lists by the flicks they share, in the order of their first list.
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        std::span<const Shot> prefix = Prefix(lists[i]);
        auto same = std::find_if(groups.begin(), groups.end(), [&](const auto& group) {
            std::span<const Shot> other = Prefix(lists[group.front()]);
            return std::equal(prefix.begin(), prefix.end(), other.begin(), other.end());
        });
        if (same == groups.end()) {
            groups.push_back({i});
        } else {
            same->push_back(i);
        }
    }
    SharedResults shared(lists.size());
    if (!shared.ok()) {
        // No memory to share: each list in a fresh process of its own, as SimulateShots is.
        std::function<SimulationResult(int)> alone = [&](int i) {
            engine::Log::SetEcho(false);
            return SimulateShots(options, lists[static_cast<std::size_t>(i)]);
        };
        return WorkerPool(jobs).Run<SimulationResult>(static_cast<int>(lists.size()), alone);
    }
    // Groups too small to keep every worker busy play side by side, the workers shared out.
    std::size_t largest = 0;
    for (const auto& group : groups)
        largest = std::max(largest, group.size());
    const int together = std::clamp(jobs / static_cast<int>(std::max<std::size_t>(largest, 1)), 1,
                                    std::max(1, static_cast<int>(groups.size())));
    const int workersEach = std::max(1, jobs / together);
    std::function<int(int)> playGroup = [&](int g) {
        const std::vector<std::size_t>& group = groups[static_cast<std::size_t>(g)];
        engine::Log::SetEcho(false);
        LevelSimulation simulation(options);
        simulation.Play(Prefix(lists[group.front()]));
        // Each copy begins where the next frame would: with the ad services' due events run.
        engine::AdServices::BeginFrame();
        std::function<SimulationResult(int)> task = [&](int k) {
            simulation.Play(lists[group[static_cast<std::size_t>(k)]]);
            return simulation.Result();
        };
        auto results =
            WorkerPool(workersEach).Run<SimulationResult>(static_cast<int>(group.size()), task);
        for (std::size_t k = 0; k < group.size(); ++k)
            shared.Set(group[k], results[k]);
        return 0;
    };
    WorkerPool(together).Run<int>(static_cast<int>(groups.size()), playGroup);
    return shared.Take();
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
