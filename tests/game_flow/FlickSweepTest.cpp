// From the start of the sandbox and of every level of the main catalogue: flicks at strengths
// from a nudge to a full pull, each the carrom's last move, run until everything rests. No
// carrom may get out through the walls (it may drop into a pit or off a platform) or move for
// ever, no move may be spent that is not there, and every run must end its turn. The sandbox takes
// a flick every 15 degrees; with dozens of levels, each board takes every third of those, starting
// one step on from the board before, so three boards in a row share the whole circle and the sweep
// stays a few seconds long.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameStatics.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameManager.h"
#include "game/piece/Movement.h"
#include "game/piece/Player.h"
#include "support/SceneFixture.h"

namespace {

using controller::GameCarromManager;
using controller::GameManager;
using engine::Json;

constexpr float DT = 1.0f / 60.0f;  // frames of a phone: some run no fixed step
// Frames from the spawn to the flick: at once, while the carrom still bounces from its drop
// onto the board, and once it has settled.
constexpr int WAITS[] = {2, 30};
constexpr int MAX_FRAMES = 60 * 20;  // a full pull rests after about 5 s
constexpr int ANGLE_STEP = 15;
constexpr int LEVEL_ANGLE_STEP = 3 * ANGLE_STEP;
// Screen pixels of a pull (the input's dead zone is 20, a full pull 300): about 6.5, 17, 31 and
// 50 units per second.
constexpr float PULLS[] = {25, 65, 130, 300};
constexpr float CENTRE_X = 270, CENTRE_Y = 480;

struct Board {
    std::string name;
    std::shared_ptr<const engine::Template> scene;
    int firstAngle = 0;
    int angleStep = ANGLE_STEP;
};

class FlickSweep : public testing_support::SceneFixture {
  protected:
    // The sandbox as it is, and the sandbox with its level swapped for each catalogue level.
    // Levels whose boards are the same file for file give the same runs, so each board is swept
    // once, under the first level that has it.
    std::vector<Board> Boards() {
        std::vector<engine::DataError> errors;
        auto sandbox = library().Load("scenes/sandbox", errors);
        EXPECT_TRUE(sandbox) << engine::JoinErrors(errors);
        if (!sandbox)
            return {};
        std::vector<Board> boards{{"sandbox", sandbox}};
        std::map<std::string, std::string> seen;
        for (const std::string& level : CatalogueLevels()) {
            auto tmpl = library().Load(level, errors);
            EXPECT_TRUE(tmpl) << level << ": " << engine::JoinErrors(errors);
            if (!tmpl)
                continue;
            Json board = tmpl->json();
            board.erase("name");
            if (!seen.emplace(board.dump(), level).second)
                continue;
            Json scene = sandbox->json();
            for (Json& object : scene["objects"]) {
                if (object.value("name", "") == "Level")
                    object = Json{{"prefab", level}, {"name", "Level"}};
            }
            auto built =
                engine::Template::Parse("sweep " + level, "sweep.json", scene.dump(), errors);
            EXPECT_TRUE(built) << level << ": " << engine::JoinErrors(errors);
            if (built) {
                int offset = static_cast<int>(boards.size() - 1) % (LEVEL_ANGLE_STEP / ANGLE_STEP);
                boards.push_back({level, built, offset * ANGLE_STEP, LEVEL_ANGLE_STEP});
            }
        }
        return boards;
    }

    std::vector<std::string> CatalogueLevels() {
        std::vector<engine::DataError> errors;
        auto main = library().Load("scenes/main", errors);
        EXPECT_TRUE(main) << engine::JoinErrors(errors);
        std::vector<std::string> levels;
        if (!main)
            return levels;
        for (const Json& object : main->json()["objects"]) {
            for (const Json& component : object.value("components", Json::array())) {
                if (component.value("type", "") != "LevelLoader")
                    continue;
                for (const Json& chapter : component["chapters"]) {
                    for (const Json& level : chapter["levels"])
                        levels.push_back(level["levelTemplate"]["template"].get<std::string>());
                }
            }
        }
        EXPECT_FALSE(levels.empty());
        return levels;
    }

    static void Touch(engine::TouchPhase phase, float x, float y) {
        engine::InputState state;
        state.touches.push_back({0, {x, y}, {0, 0}, phase});
        engine::Input::SetFrame(std::move(state));
    }

    static bool TurnEnded(const engine::Handle<player::Player>& shot) {
        return !shot || GameCarromManager::carromStats.size() > 1 ||
               GameManager::outcome != GameManager::Outcome::None;
    }
    // Within the walls seen from above: the level's colliders reach no further.
    static bool InsideTheWalls(const engine::Vector3& at) {
        const controller::LevelBounds& bounds = GameManager::levelBounds;
        return !bounds.measured || (at.x >= bounds.min.x && at.x <= bounds.max.x &&
                                    at.z >= bounds.min.z && at.z <= bounds.max.z);
    }
    static std::string Where(engine::Vector3 at) {
        std::ostringstream where;
        where << " at (" << at.x << ", " << at.y << ", " << at.z << ")";
        return where.str();
    }

    // One flick from a fresh copy of the board; returns what went wrong, or nothing.
    std::string Run(const Board& board, int wait, int angle, float pull) {
        game::ResetGameState();
        engine::Scene scene;
        scene.AddSystem<engine::PhysicsWorld>();
        auto built = engine::TemplateBuilder(scene, library()).Build(*board.scene);
        if (!built.ok())
            return "the board did not build: " + engine::JoinErrors(built.errors);
        for (int frame = 0; frame < wait; ++frame)
            scene.Frame(DT);
        if (GameCarromManager::carromStats.size() != 1)
            return "no single carrom at the start";
        // A checkpoint takes the carrom off the board and spawns the next one on it.
        engine::Handle<player::Player> shot = GameCarromManager::carromStats[0];
        engine::Vector3 at = shot->transform().position();
        GameCarromManager::moveLeft = 1;  // the flick is the last move: its turn must end

        // The shot goes the opposite way of the pull: angle 0 is +x, 90 is up the board.
        float radians = static_cast<float>(angle) * engine::math::DEG_TO_RAD;
        float x = CENTRE_X - pull * std::cos(radians), y = CENTRE_Y - pull * std::sin(radians);
        Touch(engine::TouchPhase::Began, CENTRE_X, CENTRE_Y);
        scene.Frame(DT);
        Touch(engine::TouchPhase::Moved, x, y);
        scene.Frame(DT);
        Touch(engine::TouchPhase::Ended, x, y);
        scene.Frame(DT);
        engine::Input::Reset();
        if (GameCarromManager::moveLeft != 0)
            return "the flick spent no move";

        for (int frame = 0; !TurnEnded(shot); ++frame) {
            if (GameCarromManager::moveLeft < 0)
                return "moveLeft went to " + std::to_string(GameCarromManager::moveLeft);
            if (frame == MAX_FRAMES) {
                return std::string("the turn never ended: the carrom is ") +
                       (shot->isMoving ? "still moving" : "not moving") + Where(at) + ", speed " +
                       std::to_string(engine::math::Magnitude(shot->rigid->velocity()));
            }
            scene.Frame(DT);
            if (shot)
                at = shot->transform().position();
        }
        if (!InsideTheWalls(at))
            return "the carrom got out through the walls" + Where(at);
        return {};
    }
};

TEST_F(FlickSweep, EveryFlickFromEveryStartEndsItsTurnOnTheBoard) {
    std::vector<Board> boards = Boards();
    ASSERT_GE(boards.size(), 2u);
    for (const Board& board : boards) {
        for (int wait : WAITS) {
            for (int angle = board.firstAngle; angle < 360; angle += board.angleStep) {
                for (float pull : PULLS) {
                    EXPECT_EQ(Run(board, wait, angle, pull), "")
                        << board.name << ", " << angle << " degrees, pull " << pull << " px, "
                        << wait << " frames after the spawn";
                }
            }
        }
    }
}

}  // namespace
