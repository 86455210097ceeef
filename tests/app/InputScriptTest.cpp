/*
 * Checks how a JSON script of steps turns into input frames, one for each Poll. A wait gives its
 * count of empty frames, a drag its moves plus a touch down and a touch up, a tap or key two
 * frames, and a recorded list the frames it holds. The tests compare whole frames in order, then
 * the count of frames held in memory, then the limit on a script's length. NextDt is asked before
 * Poll, since it tells the time step of the frame that Poll is about to hand out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/core/Scene.h"

using engine::InputFrame;
using engine::Json;
using engine::TouchEventType;
using engine::Vector2;

namespace {

// The text must be valid JSON, as parse throws otherwise; faults in the steps themselves come back
// through errors with a null result. The file name given here only labels those errors.
std::unique_ptr<app::InputScript> Read(const std::string& text, engine::Scene& scene,
                                       std::vector<engine::DataError>& errors) {
    return app::InputScript::FromJson(Json::parse(text), "script.json", scene, errors);
}

// Finger 0 with the mouse at the same point, as drags and taps are expected to play. The recorded
// frame in the test below is built without this, and its mouse position stays at the default.
InputFrame Touch(TouchEventType type, Vector2 at) {
    InputFrame frame;
    frame.touches.push_back({0, type, at});
    frame.mousePosition = at;
    return frame;
}

TEST(InputScript, EachStepPlaysAsItsFramesInTurn) {
    engine::Scene scene;
    std::vector<engine::DataError> errors;
    // Steps of no frames sit between the others: playing on must not stall or skip there.
    auto script = Read(R"({"steps": [
        {"wait": 1}, {"wait": 0},
        {"drag": {"from": [10, 20], "to": [40, 60], "frames": 2}},
        {"touches": []},
        {"tap": [5, 6]},
        {"key": "Escape"},
        {"touches": [{"dt": 0.25, "touches": [{"finger": 1, "event": "down", "position": [7, 8]}]},
                     {"keys": ["Space"]}]},
        {"wait": 1}]})",
                       scene, errors);
    ASSERT_NE(script, nullptr) << engine::JoinErrors(errors);

    InputFrame escapeDown, escapeUp, recordedDown, recordedKey;
    escapeDown.keysDown.push_back(engine::KeyCode::Escape);
    escapeUp.keysUp.push_back(engine::KeyCode::Escape);
    recordedDown.dt = 0.25f;
    recordedDown.touches.push_back({1, TouchEventType::Down, {7, 8}});
    recordedKey.keysDown.push_back(engine::KeyCode::Space);
    // Twelve frames: 1 for the wait, 4 for the drag, 2 for the tap, 2 for the key, 2 recorded and
    // 1 for the last wait. The drag's two moves divide the way evenly, so the first lands halfway,
    // at (25, 40), and the second on the end point, where the finger then lifts.
    const std::vector<InputFrame> expected = {
        {},
        Touch(TouchEventType::Down, {10, 20}),
        Touch(TouchEventType::Move, {25, 40}),
        Touch(TouchEventType::Move, {40, 60}),
        Touch(TouchEventType::Up, {40, 60}),
        Touch(TouchEventType::Down, {5, 6}),
        Touch(TouchEventType::Up, {5, 6}),
        escapeDown,
        escapeUp,
        recordedDown,
        recordedKey,
        {},
    };
    // Fatal, because with a different count each later frame would be compared with the wrong one.
    ASSERT_EQ(script->frameCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Only recorded frames dictate their time step, and it is known before the frame runs.
        EXPECT_EQ(script->NextDt(), expected[i].dt) << "frame " << i;
        EXPECT_EQ(script->Poll(), expected[i]) << "frame " << i;
    }
    EXPECT_EQ(script->NextDt(), std::nullopt);
    EXPECT_EQ(script->Poll(), InputFrame{});  // past its end, the script is still
}

TEST(InputScript, LongWaitsAndDragsHoldNoFrames) {
    engine::Scene scene;
    std::vector<engine::DataError> errors;
    // Fills the script exactly to the limit: the 4 are the drag's down and up and the two recorded
    // frames, on top of its 1,000,000 moves.
    const int wait = app::InputScript::MAX_FRAMES - 1'000'000 - 4;
    auto script = Read(R"({"steps": [{"wait": )" + std::to_string(wait) +
                           R"(}, {"drag": {"from": [0, 0], "to": [100, 0], "frames": 1000000}},
                             {"touches": [{"dt": 0.1}, {"dt": 0.2}]}]})",
                       scene, errors);
    ASSERT_NE(script, nullptr) << engine::JoinErrors(errors);
    EXPECT_EQ(script->frameCount(), app::InputScript::MAX_FRAMES);
    EXPECT_EQ(script->heldFrames(), 2u);  // the two written out; none for the wait or the drag
    EXPECT_EQ(script->Poll(), InputFrame{});
}

// The limit applies to the running total, not just to one step: 5,000,000 + 2 + 5,000,000 goes
// over at the third step though each step alone would pass.
TEST(InputScript, CountsPastTheLimitAreRefusedAtTheirStep) {
    const std::string limit = std::to_string(app::InputScript::MAX_FRAMES);
    // As a drag's count this is one frame too many: the limit less 1, plus the down and the up,
    // makes the limit plus 1.
    const std::string justOver = std::to_string(app::InputScript::MAX_FRAMES - 1);
    struct Case {
        std::string steps;
        std::string error;
    };
    const Case cases[] = {
        {R"({"wait": 2147483647})", "script.json: /steps/0/wait: "},
        {R"({"drag": {"from": [0, 0], "to": [1, 1], "frames": 2147483647}})",
         "script.json: /steps/0/drag: "},
        // A drag's frames are its moves, with the finger's going down and up around them.
        {R"({"drag": {"from": [0, 0], "to": [1, 1], "frames": )" + justOver + "}}",
         "script.json: /steps/0/drag: "},
        {R"({"wait": 5000000}, {"tap": [1, 1]}, {"wait": 5000000})",
         "script.json: /steps/2/wait: "},
        // Said once, at the first step past the limit: the steps after it are not read.
        {R"({"wait": 9999999}, {"tap": [1, 1]}, {"tap": [1, 1]}, {"tap": "?"}, {"tap": [1, 1]})",
         "script.json: /steps/1/tap: "},
    };
    for (const Case& c : cases) {
        engine::Scene scene;
        std::vector<engine::DataError> errors;
        EXPECT_EQ(Read(R"({"steps": [)" + c.steps + "]}", scene, errors), nullptr) << c.steps;
        // Exactly one error also shows that reading stopped: the later tap at "?" would have added
        // its own.
        ASSERT_EQ(errors.size(), 1u) << c.steps;
        EXPECT_EQ(errors.front().ToString(), c.error + "takes the script past " + limit +
                                                 " frames, the longest a script may last")
            << c.steps;
    }
}

}  // namespace
