/*
 * Checks when coroutines run, by having them write "what@frame" notes into a component's journal
 * and comparing the whole journal after a counted number of frames. Each test starts routines
 * through a Host component, moves the frames on with Step and then reads the order and the frame
 * numbers of the notes. The frame count is 0 until the first Step, so a note ending in @0 was
 * written inside the StartCoroutine call itself. Some tests also ask the scene's runner how many
 * routines are left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "support/SceneFixture.h"

using engine::NextFrame;
using engine::Routine;
using engine::Time;
using testing::ElementsAre;

namespace {

// Runs the routine it is given and notes the frame at each point it reaches.
struct Host : engine::Component {
    std::vector<std::string> journal;
    void Note(const std::string& what) {
        journal.push_back(what + "@" + std::to_string(Time::frameCount));
    }
};

class Routines : public testing_support::SceneFixture {
  protected:
    // Must stay declared before host: members are initialised in this order, and host is a
    // component of object.
    engine::GameObject& object = scene().CreateGameObject("host");
    Host& host = object.AddComponent<Host>();
};

Routine WaitFrames(Host& h, int frames) {
    h.Note("start");
    // Started in frame 0 with frames = 2, the loop is resumed in frames 1 and 2, so the end note
    // reads "end@2".
    for (int i = 0; i < frames; ++i)
        co_await NextFrame{};
    h.Note("end");
}

TEST_F(Routines, RunAtOnceUpToTheFirstWaitThenResumeAfterUpdateOfLaterFrames) {
    host.StartCoroutine(WaitFrames(host, 2));
    EXPECT_THAT(host.journal, ElementsAre("start@0"));
    Step(3);
    EXPECT_THAT(host.journal, ElementsAre("start@0", "end@2"));
    EXPECT_EQ(scene().routines().RunningCount(), 0u);
}

Routine RealSeconds(Host& h, double seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    h.Note("real");
}
Routine GameSeconds(Host& h, double seconds) {
    co_await engine::WaitForSeconds(seconds);
    h.Note("game");
}

TEST_F(Routines, ARealTimeWaitOf021SecondsAt60FpsEndsInThe13thFrame) {
    host.StartCoroutine(RealSeconds(host, 0.21));
    // 12 frames of 1/60 s make 0.2 s, still short of 0.21; the 13th brings 0.217 s.
    Step(12);
    EXPECT_TRUE(host.journal.empty());
    Step(1);
    EXPECT_THAT(host.journal, ElementsAre("real@13"));
}

TEST_F(Routines, GameTimeWaitsStopWithTheTimeScaleAndRealTimeWaitsDoNot) {
    Time::timeScale = 0.0f;
    host.StartCoroutine(GameSeconds(host, 0.1));
    host.StartCoroutine(RealSeconds(host, 0.1));
    // 0.1 s is 6 frames at 60 fps. The real-time wait ends in frame 6; game time stands still for
    // all 30 frames and then needs its own 6, which gives frame 36.
    Step(30);
    EXPECT_THAT(host.journal, ElementsAre("real@6"));
    Time::timeScale = 1.0f;
    Step(6);
    EXPECT_THAT(host.journal, ElementsAre("real@6", "game@36"));
}

Routine EndOfFrames(Host& h) {
    h.Note("start");
    co_await engine::EndOfFrame{};
    h.Note("first end");
    co_await engine::EndOfFrame{};
    h.Note("second end");
}

struct DrawProbe : engine::SceneSystem {
    Host* host;
    explicit DrawProbe(Host* h) : host(h) {}
    void Draw(engine::Scene&) override { host->Note("draw"); }
};

TEST_F(Routines, EndOfFrameWaitsResumeAfterDrawingOncePerFrame) {
    scene().AddSystem<DrawProbe>(&host);
    host.StartCoroutine(EndOfFrames(host));
    Step(3);
    // The third frame has a draw and no note after it, since the routine ended with its second
    // wait.
    EXPECT_THAT(host.journal, ElementsAre("start@0", "draw@1", "first end@1", "draw@2",
                                          "second end@2", "draw@3"));
}

Routine Inner(Host& h) {
    h.Note("inner start");
    co_await NextFrame{};
    co_await NextFrame{};
    h.Note("inner end");
}
Routine Outer(Host& h) {
    h.Note("outer start");
    // Inner starts within the same call, up to its own first wait. Outer goes on in the frame in
    // which Inner ends, with no frame lost between them.
    co_await Inner(h);
    h.Note("outer resumed");
    co_await NextFrame{};
    h.Note("outer end");
}

TEST_F(Routines, AnAwaitedRoutineRunsToItsEndBeforeItsCallerGoesOn) {
    host.StartCoroutine(Outer(host));
    Step(4);
    EXPECT_THAT(host.journal, ElementsAre("outer start@0", "inner start@0", "inner end@2",
                                          "outer resumed@2", "outer end@3"));
}

// The tag is taken by value so that the coroutine keeps its own copy: the string made from the
// caller's literal is gone long before the later frames read it.
Routine Tagged(Host& h, std::string tag) {
    for (;;) {
        co_await NextFrame{};
        h.Note(tag);
    }
}

TEST_F(Routines, ResumeInTheOrderTheyWereStarted) {
    host.StartCoroutine(Tagged(host, "a"));
    host.StartCoroutine(Tagged(host, "b"));
    host.StartCoroutine(Tagged(host, "c"));
    Step(2);
    EXPECT_THAT(host.journal, ElementsAre("a@1", "b@1", "c@1", "a@2", "b@2", "c@2"));
}

TEST_F(Routines, StopAllCoroutinesEndsEveryRoutineOfThatComponentOnly) {
    Host& other = scene().CreateGameObject("other").AddComponent<Host>();
    host.StartCoroutine(Outer(host));
    other.StartCoroutine(Tagged(other, "other"));
    Step(1);
    host.StopAllCoroutines();
    Step(3);
    // Outer was waiting inside Inner when it was stopped, and neither of them writes again.
    EXPECT_THAT(host.journal, ElementsAre("outer start@0", "inner start@0"));
    EXPECT_EQ(other.journal.size(), 4u);
}

TEST_F(Routines, EndWithTheirObjectWhenDestroyedOrDeactivated) {
    Host& second = scene().CreateGameObject("second").AddComponent<Host>();
    host.StartCoroutine(Tagged(host, "destroyed"));
    second.StartCoroutine(Tagged(second, "deactivated"));
    Step(1);
    scene().Destroy(object);
    second.gameObject().SetActive(false);
    Step(1);  // the destroyed object's routine still runs in its last frame
    second.gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(scene().routines().RunningCount(), 0u);
    // Switching the object back on does not revive its routine: the one note is from frame 1,
    // before the switch-off.
    EXPECT_THAT(second.journal, ElementsAre("deactivated@1"));
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    object.SetActive(false);
    host.StartCoroutine(WaitFrames(host, 1));
    // Not even the part before the first wait runs, or there would be a "start" note.
    EXPECT_TRUE(host.journal.empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "a routine cannot start on host: the object is inactive"));
}

Routine StopsItself(Host& h) {
    h.Note("before");
    // Stops the very routine that is running this line. The call returns here, and the routine is
    // not resumed after the wait that follows.
    h.StopAllCoroutines();
    co_await NextFrame{};
    h.Note("never");
}

TEST_F(Routines, ARoutineMayStopItsOwnComponentsRoutines) {
    host.StartCoroutine(StopsItself(host));
    Step(2);
    EXPECT_THAT(host.journal, ElementsAre("before@0"));
    EXPECT_EQ(scene().routines().RunningCount(), 0u);
}

}  // namespace
