/*
 * Feeds a button's onClick list with calls written in JSON or bound from code, and checks what
 * runs, what is refused and what is written back. The calls are resolved while the scene is built,
 * so a bad one shows up in the build result and not at the press. For good ones, Press() runs the
 * list and the Target receiver records each call as text, which makes both order and arguments
 * visible.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class EventListTest : public ui_test::UiFixture {
  protected:
    // A scene with a Target receiver and a button whose onClick holds `calls`.
    engine::TemplateBuilder::Result BuildCalls(const std::string& calls) {
        // `calls` is the inside of the onClick array: entries separated by commas, or an empty
        // string for an empty list. The result is returned unchecked so that a test can also read
        // the errors of a failed build.
        return Build(R"({"objects": [
            {"name": "Target", "components": [{"type": "TestReceiver"}]},
            {"name": "Button", "components": [{"type": "Button", "onClick": [)" +
                     calls + "]}]}]}");
    }
};

TEST_F(EventListTest, AuthoredCallsRunInOrderWithTheirArgumentsThenListeners) {
    // The last call gives the whole number 4 to a method that takes a float, which is accepted and
    // recorded as 4.000000. The reverse, 1.5 for an int, is refused in the next test.
    auto result = BuildCalls(R"(
        {"target": {"ref": "Target", "component": "TestReceiver"}, "method": "SetCount", "argument": 3},
        {"target": {"ref": "Target", "component": "TestReceiver"}, "method": "Ping"},
        {"target": {"ref": "Target", "component": "TestReceiver"}, "method": "SetFlag", "argument": false},
        {"target": {"ref": "Target", "component": "TestReceiver"}, "method": "SetLabel", "argument": "shop"},
        {"target": {"ref": "Target", "component": "TestReceiver"}, "method": "SetHeight", "argument": -2.5},
        {"target": {"ref": "Target", "component": "TestReceiver"}, "method": "SetHeight", "argument": 4})");
    ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    auto& button = Get<engine::Button>("Button");
    auto& receiver = Get<ui_test::Receiver>("Target");
    // The listener writes into the same vector as the authored calls, so one comparison shows that
    // it runs after them.
    button.onClick.AddListener([&] { receiver.calls.push_back("listener"); });
    button.Press();
    EXPECT_THAT(receiver.calls,
                ElementsAre("SetCount 3", "Ping", "SetFlag false", "SetLabel shop",
                            "SetHeight -2.500000", "SetHeight 4.000000", "listener"));

    // A destroyed target is skipped; the listener still runs.
    int heard = 0;
    // The first listener writes into the receiver, which is about to be destroyed, so it has to go
    // before the next press. From the DestroyImmediate on, `receiver` must not be used either.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([&] { ++heard; });
    scene().DestroyImmediate(*scene().Find("Target"));
    // The binding keeps its place in the list; only its target has become empty.
    EXPECT_FALSE(button.onClick.bindings()[0].target);
    button.Press();
    EXPECT_EQ(heard, 1);
}

TEST_F(EventListTest, BadBindingsAreRefusedWithTheFilePathTargetAndMethod) {
    // Holds just the "target" member without braces; the cases add the braces and the other
    // members around it.
    const std::string target = R"("target": {"ref": "Target", "component": "TestReceiver"})";
    struct Case {
        std::string call;
        std::string error;
    };
    // Two cases look alike but fail differently: Button is a known type that the Target object
    // lacks, while Nothing is no component type at all.
    const Case cases[] = {
        {R"({"target": {"ref": "Nobody", "component": "TestReceiver"}, "method": "Ping"})",
         "event target \"Nobody\" (TestReceiver), method \"Ping\": no object at that path"},
        {R"({"target": {"ref": "Target", "component": "Button"}, "method": "Press"})",
         "event target \"Target\" (Button), method \"Press\": the object has no Button"},
        {"{" + target + R"(, "method": "Pong"})",
         "method \"Pong\": TestReceiver has no such method for events"},
        {"{" + target + R"(, "method": "SetCount", "argument": "three"})",
         "method \"SetCount\": it takes an int argument, the call gives a string argument"},
        {"{" + target + R"(, "method": "Ping", "argument": true})",
         "method \"Ping\": it takes no argument, the call gives a bool argument"},
        {"{" + target + R"(, "method": "SetFlag"})",
         "method \"SetFlag\": it takes a bool argument, the call gives no argument"},
        {R"({"target": {"ref": "Target", "component": "Nothing"}, "method": "Ping"})",
         "(Nothing), method \"Ping\": unknown component type"},
        {R"({"target": {"ref": "Target"}, "method": "Ping"})",
         "/onClick/0/target: an event target needs a \"component\" type"},
        {"{" + target + R"(, "method": "SetCount", "argument": 1.5})",
         "method \"SetCount\": it takes an int argument, the call gives a float argument"},
        {"{" + target + R"(, "method": "SetHeight", "argument": [1]})",
         "/onClick/0/argument: an event argument is a number, a bool or a string, got a list"},
        {"{" + target + "}", "an event call needs a \"target\" and a \"method\""},
    };
    for (const Case& c : cases) {
        scene().Clear();
        auto result = BuildCalls(c.call);
        std::string errors = engine::JoinErrors(result.errors);
        EXPECT_FALSE(result.ok()) << c.call;
        // Target is object 0 and the button object 1, so the first call of the button's only
        // component has this path. Moving the objects in BuildCalls changes it.
        EXPECT_THAT(errors, HasSubstr("inline.json: /objects/1/components/0/onClick/0")) << c.call;
        EXPECT_THAT(errors, HasSubstr(c.error)) << c.call;
        EXPECT_EQ(scene().Find("Button"), nullptr) << "nothing of a refused file is built";
    }
}

TEST_F(EventListTest, CodeBindsRegisteredMethodsAndTheListWritesBackAsAuthored) {
    auto result = BuildCalls("");
    ASSERT_TRUE(result.ok());
    auto& button = Get<engine::Button>("Button");
    auto& receiver = Get<ui_test::Receiver>("Target");
    EXPECT_TRUE(button.onClick.AddBinding(receiver, "SetCount", 7));
    // Argument types are matched strictly: a bool is not taken for an int, although C++ itself
    // would convert it.
    EXPECT_FALSE(button.onClick.AddBinding(receiver, "SetCount", true));
    EXPECT_FALSE(button.onClick.AddBinding(receiver, "Nope"));
    button.Press();
    EXPECT_THAT(receiver.calls, ElementsAre("SetCount 7"));
    // Both sides are compared as parsed JSON, so spacing does not matter. The single entry also
    // shows that the two refused bindings left nothing in the list.
    EXPECT_EQ(engine::FieldCodec<engine::EventList>::Write(button.onClick),
              engine::Json::parse(R"([{"target": {"ref": "Target", "component": "TestReceiver"},
                                       "method": "SetCount", "argument": 7}])"));
}

}  // namespace
