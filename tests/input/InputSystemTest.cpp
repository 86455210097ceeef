/*
 * Feeds scripted input frames to the input system inside a running scene and checks what game code
 * then reads from Input, Screen and the pause callback. A test queues frames on the scripted
 * source, steps the scene so the system takes one frame per step, and reads the resulting state.
 * The touch tests pin how several events of one finger in one frame are spread over later frames,
 * so that no phase is skipped. The last two tests send recorded frames through JSON and back, and
 * check the errors given for malformed recordings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "support/SceneFixture.h"

using engine::Input;
using engine::InputFrame;
using engine::KeyCode;
using engine::TouchEventType;
using engine::TouchPhase;
using engine::Vector2;

namespace {

class InputTest : public testing_support::SceneFixture {
  protected:
    // The raw pointer is taken before the move, because afterwards the system owns the source and
    // the local unique_ptr is empty. The pointer lets tests queue frames on the source the system
    // reads.
    InputTest() {
        auto source = std::make_unique<engine::ScriptedInputSource>();
        script = source.get();
        system = &scene().AddSystem<engine::InputSystem>(std::move(source));
    }
    // Screen's size is static and the resize test changes it to 720 x 1280, so it is put back for
    // the tests that follow.
    ~InputTest() override {
        engine::Screen::width = 540;
        engine::Screen::height = 960;
    }
    // One frame is queued and one step consumes it. Frames still waiting in the queue would be
    // taken first, so a test that queues its own must step through them before calling this.
    void Frame(std::vector<engine::TouchEvent> touches) {
        InputFrame f;
        f.touches = std::move(touches);
        script->Push(f);
        Step();
    }
    // "finger:phase" for every touch this frame, in order.
    std::vector<std::string> Phases() {
        // Indexed by the numeric value of the phase, so the names must keep the order in which
        // TouchPhase declares its values.
        static const char* NAMES[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        std::vector<std::string> out;
        for (int i = 0; i < Input::touchCount(); ++i) {
            auto t = Input::GetTouch(i);
            out.push_back(std::to_string(t.fingerId) + ":" + NAMES[static_cast<int>(t.phase)]);
        }
        return out;
    }
    engine::ScriptedInputSource* script;
    engine::InputSystem* system;
};

constexpr auto Down = TouchEventType::Down;
constexpr auto Move = TouchEventType::Move;
constexpr auto Up = TouchEventType::Up;
constexpr auto Cancel = TouchEventType::Cancel;

TEST_F(InputTest, PhasesFollowOneFingerAcrossFrames) {
    Frame({{0, Down, {10, 20}}});
    EXPECT_THAT(Phases(), testing::ElementsAre("0:Began"));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
    // A finger without events is still down, so it stays listed as Stationary instead of
    // vanishing.
    Frame({});
    EXPECT_THAT(Phases(), testing::ElementsAre("0:Stationary"));
    Frame({{0, Move, {15, 20}}, {0, Move, {18, 24}}});  // moves within a frame add up
    EXPECT_THAT(Phases(), testing::ElementsAre("0:Moved"));
    // Measured from the previous frame's position to the last move: (18, 24) - (10, 20) = (8, 4).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(8, 4));
    Frame({{0, Up, {18, 24}}});
    EXPECT_THAT(Phases(), testing::ElementsAre("0:Ended"));
    Frame({});
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, EveryPhaseIsSeenEvenWhenEventsShareAFrame) {
    // Reporting only the Up would hide the Began, so the Up is held back and shows as Ended in the
    // next frame, which has no events of its own.
    Frame({{0, Down, {1, 1}}, {0, Up, {1, 1}}});
    EXPECT_THAT(Phases(), testing::ElementsAre("0:Began"));
    Frame({});
    EXPECT_THAT(Phases(), testing::ElementsAre("0:Ended"));

    Frame({{1, Down, {5, 5}}});
    // Finger 1 is already down, so its Up is reported at once. The new Down and the Move each wait
    // for a frame of their own, giving Ended, Began at (9, 9), then Moved to (10, 9).
    Frame({{1, Up, {5, 5}}, {1, Down, {9, 9}}, {1, Move, {10, 9}}});
    EXPECT_THAT(Phases(), testing::ElementsAre("1:Ended"));
    Frame({});
    EXPECT_THAT(Phases(), testing::ElementsAre("1:Began"));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(9, 9));
    Frame({});
    EXPECT_THAT(Phases(), testing::ElementsAre("1:Moved"));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 9));
}

TEST_F(InputTest, ATouchBeginsWhereTheFingerWentDownWhateverItsFirstFrameHeld) {
    Frame({{0, Down, {100, 500}}, {0, Move, {100, 470}}, {0, Move, {100, 440}}});
    EXPECT_THAT(Phases(), testing::ElementsAre("0:Began"));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 500));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    Frame({{0, Move, {100, 430}}});  // the held moves come first, this one adds to them
    EXPECT_THAT(Phases(), testing::ElementsAre("0:Moved"));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 430));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, -70));

    // Finger 0 is still down and keeps index 0, so finger 2 is read at index 1.
    Frame({{2, Down, {10, 10}}, {2, Move, {40, 10}}, {2, Up, {40, 10}}});
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(10, 10));
    // The held Move and Up are taken together: the touch goes straight from Began to Ended, and
    // its last position still includes the move.
    Frame({});
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(40, 10));
}

TEST_F(InputTest, FingersAreListedInTheOrderTheyWentDownAndCancelEndsOne) {
    Frame({{4, Down, {0, 0}}, {2, Down, {50, 0}}});
    EXPECT_THAT(Phases(), testing::ElementsAre("4:Began", "2:Began"));
    Frame({{4, Cancel, {0, 0}}, {2, Move, {60, 0}}, {7, Up, {1, 1}}});  // 7 never went down
    EXPECT_THAT(Phases(), testing::ElementsAre("4:Canceled", "2:Moved"));
    Frame({});
    EXPECT_THAT(Phases(), testing::ElementsAre("2:Stationary"));
}

TEST_F(InputTest, KeysFocusResizeAndQuitReachTheirReaders) {
    struct PauseWatcher : engine::Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    auto& watcher = scene().CreateGameObject("w").AddComponent<PauseWatcher>();
    InputFrame press;
    press.keysDown = {KeyCode::Space, KeyCode::Return};
    press.resized = engine::ScreenSize{720, 1280};
    InputFrame release;
    release.keysUp = {KeyCode::Return};
    InputFrame away;
    away.focused = false;
    InputFrame back;
    back.focused = true;
    back.quit = true;
    // All five frames are queued up front and each Step below takes one. The empty second frame
    // separates a key going down from a key being held.
    for (const InputFrame& f : {press, InputFrame{}, release, away, back})
        script->Push(f);

    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(engine::Screen::width, 720);
    EXPECT_EQ(engine::Screen::height, 1280);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));  // down in one frame only
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));       // held until released
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    // This frame carries no keysUp for Space, so only the loss of focus can have released it.
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "losing the focus lets go of every key";
    EXPECT_THAT(watcher.seen, testing::ElementsAre(true));
    EXPECT_FALSE(system->quitRequested());
    Step();
    EXPECT_THAT(watcher.seen, testing::ElementsAre(true, false));
    EXPECT_TRUE(system->quitRequested());
}

TEST_F(InputTest, GetTouchOutOfRangeLogsAndGivesACancelledTouch) {
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Input::GetTouch(0): there are 0 touches"));
}

TEST_F(InputTest, ARecordingReplaysTheSameFramesAndTimeSteps) {
    engine::InputRecorder recorder;
    system->SetRecorder(&recorder);
    Frame({{0, Down, {100, 200}}});
    InputFrame keys;
    keys.keysDown = {KeyCode::Escape};
    keys.keysUp = {KeyCode::Tab};
    keys.mousePosition = Vector2(3, 4);
    script->Push(keys);
    // A step other than the default 1/60 s shows that the recorder stores the real length of each
    // frame.
    Step(1, 0.05f);
    Frame({{0, Up, {120, 210}}});

    engine::Json json = engine::InputRecording::ToJson(recorder.frames());
    std::vector<engine::DataError> errors;
    auto frames = engine::InputRecording::FromJson(json, "rec.json", errors);
    ASSERT_TRUE(errors.empty()) << engine::JoinErrors(errors);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames, recorder.frames());
    EXPECT_FLOAT_EQ(*frames[1].dt, 0.05f);

    // NextDt leaves the frame in the queue: the Poll after it still returns the touches of frame
    // 0.
    engine::ScriptedInputSource replay(frames);
    EXPECT_FLOAT_EQ(replay.NextDt().value(), 1.0f / 60.0f);
    EXPECT_EQ(replay.Poll().touches[0].position, Vector2(100, 200));
}

TEST_F(InputTest, ABadRecordingNamesTheFileAndPath) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Every row parses as JSON but has the wrong shape, and its path leads to the offending
    // element, counted from 0.
    const Case cases[] = {
        {R"({"frames": [{"dt": 0.1, "touches": [{"finger": 0, "event": "press", "position": [1, 2]}]}]})",
         "rec.json: /frames/0/touches/0/event: expected one of down, move, up, cancel, got "
         "\"press\""},
        {R"({"frames": [{"dt": 0.1}, {"keys": ["Spacebar"]}]})",
         "rec.json: /frames/1/keys/0: expected one of None, A"},
        {R"({"frames": [{"dt": 0.1, "touches": [{"finger": 0, "event": "up"}]}]})",
         "rec.json: /frames/0/touches/0: a touch event needs \"position\""},
        {R"({"frames": [{"wait": 3}]})", "rec.json: /frames/0: unknown key \"wait\""},
        {R"([1, 2])", "rec.json: /: expected an object with a \"frames\" list"},
    };
    for (const Case& c : cases) {
        std::vector<engine::DataError> errors;
        auto frames =
            engine::InputRecording::FromJson(engine::Json::parse(c.json), "rec.json", errors);
        // One bad frame discards the whole recording: in the second row frame 0 is well formed,
        // yet nothing is returned.
        EXPECT_TRUE(frames.empty()) << c.json;
        EXPECT_THAT(engine::JoinErrors(errors), testing::HasSubstr(c.error)) << c.json;
    }
}

}  // namespace
