// Keyboard shortcuts that fire interface events, and objects that only development runs keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/diagnostics/AppDebug.h"
#include "game/diagnostics/KeyCodeInvoke.h"
#include "support/SceneFixture.h"

namespace {

using VantrelLib::Game::Miscell::KeyCodeInvoke;

// Builds small scenes from inline JSON, feeds key presses through the shared engine input state,
// and steps frames to see which events fire and which objects stay. BuildBindings makes the
// component under test, Listen hooks a recorder onto its events, and Press plays one frame with a
// key down, so a test calls them in that order. The later tests build their own scenes, to follow
// an event authored in data to its target and to compare runs with and without the development
// flag.
class KeyBindings : public testing_support::SceneFixture {
  protected:
    // The input state is static and outlives the scene, so it is reset here to keep a key from
    // leaking into the next test.
    ~KeyBindings() override { engine::Input::Reset(); }

    // The pairs are a JSON array spliced into the component's data. The check is an EXPECT because
    // ASSERT needs a function returning void.
    KeyCodeInvoke* BuildBindings(const std::string& pairs) {
        auto result = Build(R"({"name": "Keys", "components": [{"type": "KeyCodeInvoke",
            "invokeList": )" +
                            pairs + "}]}");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        return scene().Find("Keys")->GetComponent<KeyCodeInvoke>();
    }
    // Each pair's event tells `fired` its index when it runs.
    void Listen(KeyCodeInvoke& keys) {
        // The index is captured by value, so each listener keeps its own; fired then shows both
        // which pairs ran and in what order.
        for (std::size_t i = 0; i < keys.invokeList.size(); ++i)
            keys.invokeList[i].invokeEvent.AddListener([this, i] { fired.push_back(int(i)); });
    }
    // The key counts as going down for exactly one frame: the state is set before the step and
    // cleared after it, so later steps see no press.
    void Press(engine::KeyCode key) {
        engine::InputState state;
        state.keysDown.push_back(key);
        engine::Input::SetFrame(state);
        Step(1);
        engine::Input::Reset();
    }

    std::vector<int> fired;
};

TEST_F(KeyBindings, AKeyGoingDownFiresItsEventsInListOrder) {
    KeyCodeInvoke* keys = BuildBindings(
        R"([{"key": "A", "invokeEvent": []}, {"key": "F1", "invokeEvent": []},
            {"key": "A", "invokeEvent": []}])");
    Listen(*keys);
    Press(engine::KeyCode::A);
    EXPECT_EQ(fired, (std::vector<int>{0, 2}));  // the duplicate fires too
    Step(1);                                     // held or not, no new press: nothing
    Press(engine::KeyCode::F1);
    EXPECT_EQ(fired, (std::vector<int>{0, 2, 1}));
    Press(engine::KeyCode::B);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(KeyBindings, ADuplicateKeyIsWarnedOfOnceWhenCreated) {
    BuildBindings(R"([{"key": "Space", "invokeEvent": []}, {"key": "Space", "invokeEvent": []},
                      {"key": "Return", "invokeEvent": []}])");
    // Several frames are run so that a warning repeated per frame would push the count above one.
    Step(3);
    int warnings = 0;
    for (const engine::LogLine& line : engine::Log::Lines())
        warnings += line.level == engine::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Duplicate invoke found for key Space"));
}

// The event is wired wholly in data: L calls TogglePanel on the component of Panel, and what goes
// off and on is Box, the parent of the label. The component sits outside Box, so the second press
// can bring it back.
TEST_F(KeyBindings, AnAuthoredEventCallsItsTarget) {
    auto result = Build(R"({"name": "Keys", "components": [
        {"type": "KeyCodeInvoke", "invokeList": [{"key": "L", "invokeEvent": [
          {"target": {"ref": "Panel", "component": "AppDebugLogger"}, "method": "TogglePanel"}]}]}],
      "children": [{"name": "Panel", "components": [
        {"type": "AppDebugLogger", "txtLog": {"ref": "Panel/Box/Text"}}],
        "children": [{"name": "Box", "children": [{"name": "Text", "components": [
          {"type": "RectTransform"}, {"type": "Text"}]}]}]}]})");
    ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    engine::GameObject* box = scene().Find("Keys/Panel/Box");
    Press(engine::KeyCode::L);
    EXPECT_FALSE(box->activeSelf());
    Press(engine::KeyCode::L);
    EXPECT_TRUE(box->activeSelf());
}

class DevelopmentOnly : public testing_support::SceneFixture {
  protected:
    // The development flag must be set before this call, since the marked object is built and
    // given its one frame to go in here.
    void BuildMarked() {
        auto result = Build(R"({"name": "Aids", "components": [
            {"type": "DestroyWhenNotDevelopment"}], "children": [{"name": "Child"}]})");
        ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        Step(1);
    }
};

TEST_F(DevelopmentOnly, AMarkedObjectAndItsChildrenGoOutsideADevelopmentRun) {
    BuildMarked();
    EXPECT_EQ(scene().Find("Aids"), nullptr);
    EXPECT_EQ(scene().Find("Child"), nullptr);
}

TEST_F(DevelopmentOnly, ADevelopmentRunKeepsMarkedObjects) {
    AppDebug::state.development = true;
    BuildMarked();
    EXPECT_NE(scene().Find("Aids/Child"), nullptr);
}

}  // namespace
