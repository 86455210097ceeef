// Every level of the main catalogue at every screen shape we support: at rest the whole board
// is on the screen, clear of the play page's elements, and fills a good share of it; at a full
// pull towards any end point the carrom, the knob and that end point stay on the screen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "MainLevelFixture.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/diagnostics/GameStateDump.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/level_objects/Endpoint.h"
#include "game/progress/LevelManager.h"

namespace {

using engine::Json;
using engine::Vector2;

struct Shape {
    int width, height;
    float minShare;  // of the screen's area that the board's box covers at rest
};
// The share that the narrowest boards (14 units across) reach on each shape; the phones' own
// shapes take most of it, the widest screens show the board at the height of their short side.
constexpr Shape SHAPES[] = {{540, 960, 0.38f},  {1080, 1920, 0.38f}, {1080, 2340, 0.47f},
                            {432, 960, 0.48f},  {300, 900, 0.35f},   {1280, 720, 0.11f},
                            {1920, 1080, 0.11f}};
// Play page elements that are meant to lie over the board: the tip and the tutorial's finger.
bool OverTheBoard(const std::string& path) {
    return path.ends_with("/Tip") || path.ends_with("/TipBand") || path.ends_with("/Finger");
}

struct Box {
    float x, y, w, h;
    explicit Box(const Json& j)
        : x(j[0].get<float>()), y(j[1].get<float>()), w(j[2].get<float>()), h(j[3].get<float>()) {}
    bool Overlaps(const Box& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= engine::Screen::width && p.y <= engine::Screen::height;
}

class Framing : public MainLevelFixture, public testing::WithParamInterface<std::string> {
  protected:
    ~Framing() override { SetShape(540, 960); }
    void SetShape(int width, int height) {
        engine::Screen::width = width;
        engine::Screen::height = height;
    }
    Vector2 Screen(const engine::Vector3& world) {
        engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    void AtRest(const Shape& shape) {
        Json view = game::GameStateDump(scene())["view"];
        ASSERT_FALSE(view["board"].is_null());
        Box board(view["board"]);
        const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
        EXPECT_TRUE(board.x >= 0 && board.y >= 0 && board.x + board.w <= w &&
                    board.y + board.h <= h)
            << "the board " << view["board"] << " leaves the screen";
        EXPECT_GE(board.w * board.h / (w * h), shape.minShare) << view["board"];
        for (const Json& element : view["hud"]) {
            const std::string path = element["path"];
            if (!OverTheBoard(path)) {
                EXPECT_FALSE(board.Overlaps(Box(element["rect"]))) << path << " covers the board";
            }
        }
    }

    // A full pull through the screen's centre that would send the carrom at `goal`, held until
    // the camera has sunk, then let go where it went down.
    void FullPullTowards(const interaction::Endpoint& goal) {
        const engine::Vector3 carrom =
            controller::GameCarromManager::carrom->transform().position();
        const engine::Vector3 target = goal.transform().position();
        Vector2 aim = glm::normalize(Vector2(target.x - carrom.x, target.z - carrom.z));
        const float pull = 800 * engine::Canvas().scaleFactor();
        const Vector2 centre(engine::Screen::width / 2.0f, engine::Screen::height / 2.0f);
        const Vector2 press = centre + aim * (pull / 2), finger = centre - aim * (pull / 2);
        feed().Down(0, press);
        feed().Move(0, finger);
        Step(90);
        Json view = game::GameStateDump(scene())["view"];
        ASSERT_FALSE(view["knob"].is_null());
        Vector2 knob(view["knob"][0].get<float>(), view["knob"][1].get<float>());
        EXPECT_TRUE(OnScreen(knob)) << "the knob at " << view["knob"];
        EXPECT_TRUE(OnScreen(Screen(carrom))) << "the carrom";
        EXPECT_TRUE(OnScreen(Screen(target))) << "the end point " << goal.gameObject().name();
        feed().Move(0, press);
        feed().Up(0, press);
        Step(90);
        ASSERT_GT(controller::GameCarromManager::moveLeft, 0) << "the cancelled pull shot";
    }
};

TEST_P(Framing, TheBoardFillsTheScreenClearOfTheHudAndAFullPullKeepsItsGoalInView) {
    for (const Shape& shape : SHAPES) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        SetShape(shape.width, shape.height);
        Start(GetParam());
        Step(400);  // the camera settles and the level's tip has faded
        AtRest(shape);
        engine::GameObject* level = controller::LevelManager::Instance()->LoadedLevel();
        for (const auto* goal : level->GetComponentsInChildren<interaction::Endpoint>())
            FullPullTowards(*goal);
    }
}

std::vector<std::string> Levels() {
    std::vector<std::string> levels;
    for (const char* chapter :
         {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta"}) {
        for (int n = 1; n <= 6; ++n)
            levels.push_back(std::string(chapter) + "/" + std::to_string(n));
    }
    return levels;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Framing, testing::ValuesIn(Levels()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             name.replace(name.find('/'), 1, "_");
                             return name;
                         });

}  // namespace
