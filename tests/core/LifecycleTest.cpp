/*
 * Pins the order in which a scene calls the hooks of its components, and when objects really go
 * away. A recording component writes each hook it gets into a journal owned by the fixture, and
 * the tests compare the whole journal, so an extra or missing call fails as well as a wrong order.
 * Frames are mostly stepped by 0.02 seconds, which gives one fixed step per frame. Since a
 * component gets its first hooks while it is being added, the journal is attached, and cleared,
 * only afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "support/SceneFixture.h"

using engine::Component;
using engine::GameObject;
using testing::ElementsAre;

namespace {

// Records every hook it receives into a shared journal.
struct Recorder : Component {
    // Null until a test attaches it. Hooks that run before then are dropped by Note.
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    void Note(const char* what) {
        if (journal)
            journal->push_back(tag + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class Lifecycle : public testing_support::SceneFixture {
  protected:
    std::vector<std::string> journal;
    // The object may already be active, in which case Awake and OnEnable have run by the time this
    // returns. Tests that use it see only the later hooks.
    Recorder& Add(GameObject& object, const std::string& tag) {
        auto& r = object.AddComponent<Recorder>();
        r.journal = &journal;
        r.tag = tag;
        journal.clear();  // Awake/OnEnable ran before the journal was attached
        return r;
    }
};

TEST_F(Lifecycle, FirstActivationOnceBeforeFirstFixedAndFrameCalls) {
    GameObject& object = scene().CreateGameObject("a");
    Add(object, "a");
    Step(1, 0.02f);  // exactly one fixed step
    EXPECT_THAT(journal, ElementsAre("a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"));

    journal.clear();
    // Switching off and on again calls OnDisable and OnEnable, but not Start: that comes once in a
    // component's life.
    object.SetActive(false);
    object.SetActive(true);
    Step(1, 0.02f);
    EXPECT_THAT(journal, ElementsAre("a:OnDisable", "a:OnEnable", "a:FixedUpdate", "a:Update",
                                     "a:LateUpdate"));
}

// Made during Update: its first LateUpdate waits for its Start, which comes with the next frame.
TEST_F(Lifecycle, MadeDuringUpdateStartsBeforeAnyOfItsFrameCalls) {
    struct Spawner : Component {
        std::vector<std::string>* journal = nullptr;
        bool spawned = false;
        void Update() override {
            // exchange returns the old value, so the first Update goes on to spawn and every later
            // one returns here.
            if (std::exchange(spawned, true))
                return;
            auto& made = scene().CreateGameObject("b").AddComponent<Recorder>();
            made.journal = journal;
            made.tag = "b";
        }
    };
    scene().CreateGameObject("a").AddComponent<Spawner>().journal = &journal;
    Step(1, 0.02f);
    // The new component was awake before it had a journal, and it gets no LateUpdate in the frame
    // that made it, so nothing is recorded yet.
    EXPECT_THAT(journal, ElementsAre());
    Step(1, 0.02f);
    EXPECT_THAT(journal, ElementsAre("b:Start", "b:FixedUpdate", "b:Update", "b:LateUpdate"));
}

TEST_F(Lifecycle, CreatedThenSwitchedOnWithAwakeBeforeOnEnable) {
    std::vector<std::string> early;
    struct Early : Component {
        std::vector<std::string>* out;
        void Awake() override { out->push_back("Awake"); }
        void OnEnable() override { out->push_back("OnEnable"); }
    };
    GameObject& object = scene().CreateGameObject("a");
    // The object must be inactive before the component is added. Otherwise Awake would run inside
    // AddComponent and write through a pointer that is not set yet.
    object.SetActive(false);
    auto& c = object.AddComponent<Early>();
    c.out = &early;  // Awake waits for the object to become active
    EXPECT_TRUE(early.empty());
    object.SetActive(true);
    EXPECT_THAT(early, ElementsAre("Awake", "OnEnable"));
}

TEST_F(Lifecycle, DeactivatingAParentSwitchesOffTheWholeTree) {
    GameObject& parent = scene().CreateGameObject("parent");
    GameObject& child = scene().CreateGameObject("child", &parent.transform());
    Add(child, "child");
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // Only the parent was switched off. The child keeps its own flag, so it would come back on
    // together with the parent.
    EXPECT_TRUE(child.activeSelf());
    Step(1, 0.02f);
    // The child was switched off before its first frame, so it gets neither Start nor any frame
    // call.
    EXPECT_THAT(journal, ElementsAre("child:OnDisable"));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenTestFalse) {
    GameObject& object = scene().CreateGameObject("a");
    Recorder& r = Add(object, "a");
    engine::Handle<GameObject> objectHandle(object);
    engine::Handle<Recorder> componentHandle(r);
    scene().Destroy(object);
    EXPECT_TRUE(objectHandle);  // still there until the frame ends
    // The object still takes part in this whole frame, its first Start included, before it is
    // switched off and destroyed.
    Step(1, 0.02f);
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_THAT(journal, ElementsAre("a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate",
                                     "a:OnDisable", "a:OnDestroy"));
}

TEST_F(Lifecycle, DelayedDestroyCountsGameTime) {
    GameObject& object = scene().CreateGameObject("a");
    engine::Handle<GameObject> handle(object);
    scene().Destroy(object, 0.5f);
    // 29 frames are about 0.483 seconds, just short of the delay. The two frames after that bring
    // it to about 0.517, so the test does not depend on how rounding falls at exactly 30.
    Step(29, 1.0f / 60.0f);
    EXPECT_TRUE(handle);
    Step(2, 1.0f / 60.0f);
    EXPECT_FALSE(handle);
}

}  // namespace
