/*
 * Pins down how a scene finds, walks, switches, moves and destroys its objects and components.
 * Small probe components write to a journal or a counter that the test owns; the test changes the
 * scene, runs frames with Step and compares what was written with the exact order expected. Much
 * of it is about changes made in the middle of a walk, and about answers that were read before a
 * change and must not be given again after it. Look-ups, activity and DestroyImmediate take effect
 * at once, while Destroy is checked after a Step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "support/SceneFixture.h"

using engine::Component;
using engine::GameObject;
using engine::Handle;
using testing::ElementsAre;

namespace {

// A contract, as level objects implement them.
struct IPokeable {
    virtual ~IPokeable() = default;
    virtual int Poke() = 0;
};

// Implements no contract, so a look-up for IPokeable has to pass over it.
struct Plain : Component {};
// IPokeable is not a Component, so it is a second base here. A look-up by contract has to cast
// across from one base to the other.
struct Pokeable : Component, IPokeable {
    int value = 1;
    int Poke() override { return value; }
};

// Adds nothing to the base fixture but the suite's name. GoogleTest makes a new fixture for each
// test, and the object counts below rely on the scene starting empty.
class SceneObjects : public testing_support::SceneFixture {};

TEST_F(SceneObjects, ContractLookUpsFindTheFirstImplementerInComponentOrder) {
    GameObject& root = scene().CreateGameObject("root");
    root.AddComponent<Plain>();
    GameObject& child = scene().CreateGameObject("child", &root.transform());
    child.AddComponent<Pokeable>().value = 2;
    child.AddComponent<Pokeable>().value = 3;

    // GetComponent looks at the object itself only; the implementers are on the child.
    EXPECT_EQ(root.GetComponent<IPokeable>(), nullptr);
    ASSERT_NE(root.GetComponentInChildren<IPokeable>(), nullptr);
    // Both components on the child qualify. The one added first answers, hence 2 and not 3.
    EXPECT_EQ(root.GetComponentInChildren<IPokeable>()->Poke(), 2);
    EXPECT_EQ(child.GetComponents<IPokeable>().size(), 2u);
    EXPECT_NE(child.GetComponentInParent<Plain>(), nullptr);

    // An inactive child is passed over by default. The argument true brings inactive objects into
    // the search.
    child.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<IPokeable>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<IPokeable>(true), nullptr);
}

// The same questions are asked before, between and after the changes, so an answer remembered from
// an earlier look-up would show up as a wrong or dangling pointer.
TEST_F(SceneObjects, LookUpsFollowComponentsAddedAndTakenAway) {
    GameObject& object = scene().CreateGameObject("o");
    EXPECT_EQ(object.GetComponent<IPokeable>(), nullptr);
    Pokeable& first = object.AddComponent<Pokeable>();
    Pokeable& second = object.AddComponent<Pokeable>();
    // The cast gives the address of the IPokeable part inside the component, which is what the
    // look-up has to return.
    EXPECT_EQ(object.GetComponent<IPokeable>(), static_cast<IPokeable*>(&first));
    scene().DestroyImmediate(first);
    EXPECT_EQ(object.GetComponent<IPokeable>(), static_cast<IPokeable*>(&second));
    EXPECT_EQ(object.GetComponent<Pokeable>(), &second);
    scene().DestroyImmediate(second);
    EXPECT_EQ(object.GetComponent<Pokeable>(), nullptr);
    EXPECT_EQ(object.GetComponent<IPokeable>(), nullptr);
}

TEST_F(SceneObjects, AHandleToAContractTestsFalseOnceItsComponentIsGone) {
    GameObject& object = scene().CreateGameObject("o");
    // The handle is made from the component but typed by the contract, so it has to track the
    // component's life through a type that knows nothing of it.
    Handle<IPokeable> handle(object.AddComponent<Pokeable>());
    EXPECT_EQ(handle->Poke(), 1);
    scene().DestroyImmediate(*object.GetComponent<Pokeable>());
    EXPECT_FALSE(handle);
    // Only the component went; its object is still alive.
    EXPECT_TRUE(Handle<GameObject>(object));
}

// Spawns a sibling and destroys a victim from inside Update.
struct Meddler : Component {
    // A handle and not a pointer: it tests false after the first frame's destruction, so the
    // second frame does not destroy the victim again.
    Handle<GameObject> victim;
    std::vector<std::string>* journal = nullptr;
    void Update() override {
        journal->push_back(gameObject().name());
        // The victim and the spawned objects carry this component too. They only note their name;
        // without this return each spawned object would spawn more.
        if (gameObject().name() != "meddler")
            return;
        if (victim)
            scene().DestroyImmediate(*victim);
        // Runs on every Update of the meddler, so each frame adds one more object.
        auto& spawned = scene().CreateGameObject("spawned").AddComponent<Meddler>();
        spawned.journal = journal;
    }
};

// The victim was created after the meddler and would come next in the walk, so the first frame
// removes a component that the walk has not reached yet.
TEST_F(SceneObjects, DestroyingAndSpawningWhileTheSceneIsWalkedIsSafe) {
    std::vector<std::string> journal;
    auto& meddler = scene().CreateGameObject("meddler").AddComponent<Meddler>();
    auto& victim = scene().CreateGameObject("victim").AddComponent<Meddler>();
    meddler.journal = victim.journal = &journal;
    meddler.victim = victim.gameObject();
    Step(1);
    // The victim is gone before its turn; the spawned object waits for the next frame.
    EXPECT_THAT(journal, ElementsAre("meddler"));
    journal.clear();
    Step(1);
    // The object spawned in frame one now has its turn, and the one spawned in this frame waits
    // again.
    EXPECT_THAT(journal, ElementsAre("meddler", "spawned"));
    // The meddler and two spawned objects; the victim no longer counts.
    EXPECT_EQ(scene().ObjectCount(), 3u);
}

// Each takes one per-step hook of its own and leaves the others to the empty defaults.
struct FixedOnly : Component {
    // Points at the test's own vector and has to be set before the first Step, as the hook uses it
    // unchecked.
    std::vector<std::string>* journal = nullptr;
    void FixedUpdate() override { journal->push_back("fixed " + gameObject().name()); }
};
struct UpdateOnly : Component {
    std::vector<std::string>* journal = nullptr;
    void Update() override { journal->push_back("update " + gameObject().name()); }
};
struct LateOnly : Component {
    std::vector<std::string>* journal = nullptr;
    void LateUpdate() override { journal->push_back("late " + gameObject().name()); }
};

// The components are added in an order that differs from that of the objects. Within a hook the
// order follows the adding: b got its FixedOnly before a did, so "fixed b" comes first although a
// is the older object.
TEST_F(SceneObjects, EachHookReachesTheComponentsThatHaveOneEveryFrameInTheOrderTheyCame) {
    std::vector<std::string> journal;
    GameObject& a = scene().CreateGameObject("a");
    GameObject& b = scene().CreateGameObject("b");
    b.AddComponent<LateOnly>().journal = &journal;
    a.AddComponent<UpdateOnly>().journal = &journal;
    b.AddComponent<FixedOnly>().journal = &journal;
    a.AddComponent<LateOnly>().journal = &journal;
    b.AddComponent<UpdateOnly>().journal = &journal;
    a.AddComponent<FixedOnly>().journal = &journal;
    for (int frame = 0; frame < 3; ++frame) {
        journal.clear();
        // A frame as long as one fixed step, so that FixedUpdate runs exactly once in each frame.
        Step(1, engine::Time::fixedDeltaTime);
        EXPECT_THAT(journal,
                    ElementsAre("fixed b", "fixed a", "update a", "update b", "late b", "late a"))
            << "frame " << frame;
    }
}

// Switches `other` on during its own Update.
struct Waker : UpdateOnly {
    // Used unchecked in Update, so it has to be set before the first Step.
    GameObject* other = nullptr;
    void Update() override {
        // Notes its own turn first, so the journal shows the waker ahead of the object it wakes.
        UpdateOnly::Update();
        other->SetActive(true);
    }
};

// Objects switched off drop out of the walks and come back in the place they came in, also when
// an earlier component switches one on during the walk.
TEST_F(SceneObjects, ComponentsSwitchedOffAndOnAgainKeepTheirPlaceInTheWalk) {
    std::vector<std::string> journal;
    auto& waker = scene().CreateGameObject("w").AddComponent<Waker>();
    waker.journal = &journal;
    std::vector<GameObject*> objects;
    for (const char* name : {"x", "y", "z"}) {
        objects.push_back(&scene().CreateGameObject(name));
        objects.back()->AddComponent<UpdateOnly>().journal = &journal;
    }
    GameObject* x = objects[0];
    GameObject* y = objects[1];
    waker.other = x;
    auto frame = [&] {
        journal.clear();
        Step(1);
        // Returns a copy, which leaves each frame's result independent of the next clear.
        return journal;
    };
    EXPECT_THAT(frame(), ElementsAre("update w", "update x", "update y", "update z"));
    x->SetActive(false);
    y->SetActive(false);
    // Both were off when the frame began. The waker runs first and switches x on, so x still gets
    // its turn in this frame; y stays out.
    EXPECT_THAT(frame(), ElementsAre("update w", "update x", "update z"));
    // The waker switched x on in the last frame, so it is switched off once more to be woken
    // during this walk too.
    x->SetActive(false);
    y->SetActive(true);
    EXPECT_THAT(frame(), ElementsAre("update w", "update x", "update y", "update z"));
    // A second look with nothing changed by the test: coming back must not leave a component in
    // the walk twice.
    EXPECT_THAT(frame(), ElementsAre("update w", "update x", "update y", "update z"));
}

// Switches objects on or off during its own Update, once each.
struct Switcher : UpdateOnly {
    // Carried out in the order listed, after the switcher has noted its own turn.
    std::vector<std::pair<GameObject*, bool>> switches;
    void Update() override {
        UpdateOnly::Update();
        for (auto [object, active] : switches)
            object->SetActive(active);
        // Emptied after use, so a list set by the test acts in one frame only and later frames
        // show its lasting effect.
        switches.clear();
    }
};

// What is switched on or off during the walk counts for the places still ahead of it: also for
// a component that lost its place in the walk while switched off (the walk was laid out again
// after another component left) and comes after every component still in it.
TEST_F(SceneObjects, SwitchingDuringTheWalkCountsForThePlacesAheadOfIt) {
    std::vector<std::string> journal;
    std::vector<GameObject*> objects;
    auto& switcher = scene().CreateGameObject("s").AddComponent<Switcher>();
    switcher.journal = &journal;
    for (const char* name : {"a", "b", "c", "z"}) {
        objects.push_back(&scene().CreateGameObject(name));
        objects.back()->AddComponent<UpdateOnly>().journal = &journal;
    }
    GameObject* a = objects[0];
    GameObject* b = objects[1];
    GameObject* c = objects[2];
    GameObject* z = objects[3];
    auto frame = [&] {
        journal.clear();
        Step(1);
        return journal;
    };
    EXPECT_THAT(frame(), ElementsAre("update s", "update a", "update b", "update c", "update z"));
    // Listed against the walk's order, b before a. Both places are still ahead of the switcher, so
    // both fall silent in this same frame.
    switcher.switches = {{b, false}, {a, false}};
    EXPECT_THAT(frame(), ElementsAre("update s", "update c", "update z"));
    switcher.switches = {{a, true}, {b, true}};
    EXPECT_THAT(frame(), ElementsAre("update s", "update a", "update b", "update c", "update z"));

    // z is off while c is destroyed, so the walk is laid out again without z. Switching it on from
    // within the walk then has to give it back its place at the end, still in that frame.
    z->SetActive(false);
    scene().DestroyImmediate(*c);
    EXPECT_THAT(frame(), ElementsAre("update s", "update a", "update b"));
    switcher.switches = {{z, true}};
    EXPECT_THAT(frame(), ElementsAre("update s", "update a", "update b", "update z"));
    // z keeps the place it regained and runs once, not twice.
    EXPECT_THAT(frame(), ElementsAre("update s", "update a", "update b", "update z"));
}

// Takes its object's name into the journal for each Update and pause.
struct Noter : Component {
    std::vector<std::string>* journal = nullptr;
    void Update() override { journal->push_back(gameObject().name()); }
    // A hook sent from outside the frame, noted with a prefix to tell it from an Update.
    void OnApplicationPause(bool /*paused*/) override {
        journal->push_back("paused " + gameObject().name());
    }
};

// Components leaving from the front, the middle and the back over several frames, with others
// joining, leave the rest walked in the order they came, each in its own place.
TEST_F(SceneObjects, ComponentsLeavingFrameAfterFrameLeaveTheRestInOrder) {
    std::vector<std::string> journal;
    // Entries stay after their component is destroyed, so indices keep to the order of making: 0
    // is a, 4 is e, 5 is f. A destroyed entry must not be used again.
    std::vector<Component*> made;
    auto add = [&](const char* name) {
        auto& noter = scene().CreateGameObject(name).AddComponent<Noter>();
        noter.journal = &journal;
        made.push_back(&noter);
    };
    for (const char* name : {"a", "b", "c", "d", "e"})
        add(name);
    auto frame = [&] {
        journal.clear();
        Step(1);
        return journal;
    };
    EXPECT_THAT(frame(), ElementsAre("a", "b", "c", "d", "e"));
    // c leaves from the middle, then a from the front while f joins at the end.
    scene().DestroyImmediate(*made[2]);
    EXPECT_THAT(frame(), ElementsAre("a", "b", "d", "e"));
    scene().DestroyImmediate(*made[0]);
    add("f");
    EXPECT_THAT(frame(), ElementsAre("b", "d", "e", "f"));
    // e and then b leave between two frames, the later place first, and g joins. Of b, d, e, f
    // this leaves d and f ahead of g.
    scene().DestroyImmediate(*made[4]);
    scene().DestroyImmediate(*made[1]);
    add("g");
    EXPECT_THAT(frame(), ElementsAre("d", "f", "g"));
    scene().DestroyImmediate(*made[3]);
    EXPECT_THAT(frame(), ElementsAre("f", "g"));
    journal.clear();
    // Sent directly, without a Step. It has to reach the two that are left, in the same order as
    // the updates.
    scene().SendApplicationPause(true);
    EXPECT_THAT(journal, ElementsAre("paused f", "paused g"));
}

// Deactivates itself in Awake, as placeholder objects do.
struct HidesItself : Component {
    int enables = 0;
    // Switches the object off while AddComponent is still bringing the component up, before
    // OnEnable would have been called.
    void Awake() override { gameObject().SetActive(false); }
    void OnEnable() override { ++enables; }
};

// No Step is run: both counts follow directly from AddComponent and SetActive. The later switch-on
// enables the component once, and Awake does not hide the object again.
TEST_F(SceneObjects, AnObjectSwitchedOffDuringItsOwnWakeIsNotEnabled) {
    GameObject& object = scene().CreateGameObject("o");
    auto& c = object.AddComponent<HidesItself>();
    EXPECT_EQ(c.enables, 0);
    object.SetActive(true);
    EXPECT_EQ(c.enables, 1);
}

TEST_F(SceneObjects, FindByNameSkipsInactiveObjectsAndFindByPathDoesNot) {
    GameObject& level = scene().CreateGameObject("Level");
    GameObject& walls = scene().CreateGameObject("Walls", &level.transform());
    GameObject& wall = scene().CreateGameObject("Wall", &walls.transform());
    EXPECT_EQ(scene().Find("Wall"), &wall);
    // Only the parent is switched off. Wall's own switch is untouched, yet the search by name
    // skips it because it is inactive through its parent.
    walls.SetActive(false);
    EXPECT_EQ(scene().Find("Wall"), nullptr);
    EXPECT_EQ(scene().Find("Level/Walls/Wall"), &wall);
    // A leading slash makes no difference to a path from the root.
    EXPECT_EQ(scene().Find("/Level/Walls/Wall"), &wall);
    EXPECT_EQ(scene().Find("Level/Nope"), nullptr);
    // A path given to a transform starts below that transform, so Level itself is left out.
    EXPECT_EQ(level.transform().Find("Walls/Wall"), &wall.transform());
}

// The parent is moved, scaled and turned, so each part of the pose has to be converted when b goes
// under it.
TEST_F(SceneObjects, ReparentingKeepsTheWorldPoseAndFollowsTheNewParentsActivity) {
    GameObject& a = scene().CreateGameObject("a");
    a.transform().SetPosition({10, 0, 0});
    a.transform().SetLocalScale({2, 2, 2});
    a.transform().SetRotation(engine::math::Euler(0, 90, 0));
    GameObject& b = scene().CreateGameObject("b");
    b.transform().SetPosition({10, 0, 4});

    // By default SetParent keeps the world pose. Under a parent of scale 2, b's local scale has to
    // become 0.5 for its world scale to stay 1.
    b.transform().SetParent(&a.transform());
    EXPECT_NEAR(engine::math::Distance(b.transform().position(), {10, 0, 4}), 0.0f, 1e-5f);
    EXPECT_NEAR(b.transform().lossyScale().x, 1.0f, 1e-6f);
    // b now has a parent and so is no longer a root.
    EXPECT_THAT(scene().roots(), ElementsAre(&a));

    a.SetActive(false);
    EXPECT_FALSE(b.activeInHierarchy());
    // b was inactive only through a. Without that parent it is active again, and it joins the
    // roots at the end.
    b.transform().SetParent(nullptr);
    EXPECT_TRUE(b.activeInHierarchy());
    EXPECT_THAT(scene().roots(), ElementsAre(&a, &b));
}

// A chain edited after its world pose was read gives what a chain built in the final state
// gives, to the bit.
TEST_F(SceneObjects, WorldPosesFollowEveryChangeUpTheChain) {
    struct Chain {
        engine::Transform* root;
        engine::Transform* mid;
        engine::Transform* leaf;
    };
    auto make = [&](const char* name) {
        GameObject& root = scene().CreateGameObject(name);
        GameObject& mid = scene().CreateGameObject("mid", &root.transform());
        GameObject& leaf = scene().CreateGameObject("leaf", &mid.transform());
        // Gives the leaf an offset, so that turning or scaling a parent moves it.
        leaf.transform().SetLocalPosition({1, 0, 0});
        return Chain{&root.transform(), &mid.transform(), &leaf.transform()};
    };
    // Touches all three levels. Both chains get the same calls, so their results can be compared
    // exactly and not just closely.
    auto edit = [](Chain c) {
        c.root->SetLocalPosition({0, 0, 5});
        c.mid->SetLocalRotation(engine::math::Euler(0, 90, 0));
        c.mid->SetLocalScale({2, 2, 2});
        c.leaf->SetLocalPosition({1, 2, 0});
    };
    Chain edited = make("edited");
    Chain fresh = make("fresh");
    // Read for the effect alone: the pose has now been worked out once for the old state, and the
    // edit has to make that result void.
    edited.leaf->position();
    edited.leaf->rotation();
    edit(edited);
    edit(fresh);
    EXPECT_EQ(edited.leaf->position(), fresh.leaf->position());
    EXPECT_EQ(edited.leaf->rotation(), fresh.leaf->rotation());
    EXPECT_EQ(edited.leaf->localToWorldMatrix(), fresh.leaf->localToWorldMatrix());

    // A change at the top alone reaches two levels down.
    edited.root->SetLocalPosition({0, 0, 7});
    fresh.root->SetLocalPosition({0, 0, 7});
    // This chain is first read in its final state, so it cannot hold anything left from before the
    // change at the top.
    Chain late = make("late");
    edit(late);
    late.root->SetLocalPosition({0, 0, 7});
    EXPECT_EQ(edited.leaf->position(), late.leaf->position());
    EXPECT_EQ(edited.leaf->localToWorldMatrix(), late.leaf->localToWorldMatrix());

    // With false the local values stay and the world pose changes. The leaf at (1, 2, 0) directly
    // under a root at (0, 0, 7) comes to (1, 2, 7), free of the middle's turn and scale.
    edited.leaf->SetParent(edited.root, false);
    fresh.leaf->SetParent(fresh.root, false);
    EXPECT_EQ(edited.leaf->position(), fresh.leaf->position());
    EXPECT_NEAR(engine::math::Distance(edited.leaf->position(), {1, 2, 7}), 0.0f, 1e-6f);
}

// Counts what its transform tells it while it watches.
struct Watcher : Component {
    int told = 0;
    void OnPlacementChanged() override { ++told; }
};

TEST_F(SceneObjects, AWatcherIsToldOfChangesToItsTransformItsParentsAndItsLayerOnly) {
    GameObject& root = scene().CreateGameObject("root");
    GameObject& object = scene().CreateGameObject("object", &root.transform());
    GameObject& child = scene().CreateGameObject("child", &object.transform());
    GameObject& sibling = scene().CreateGameObject("sibling", &root.transform());
    GameObject& elsewhere = scene().CreateGameObject("elsewhere");
    Watcher& watcher = object.AddComponent<Watcher>();
    // Having the component on the object is not enough for this test; it signs up explicitly, and
    // Unwatch below ends it.
    object.transform().Watch(watcher);
    struct Case {
        const char* change;
        std::function<void()> make;
        bool told;
    };
    // The cases build on each other and have to stay in this order: after "re-parented" the object
    // hangs under sibling, and the later cases count on that.
    const Case cases[] = {
        {"own position",
         [&] {
             object.transform().SetLocalPosition({1, 0, 0});
         },
         true},
        {"own rotation", [&] { object.transform().SetRotation(engine::math::Euler(0, 9, 0)); },
         true},
        {"own scale",
         [&] {
             object.transform().SetLocalScale({2, 2, 2});
         },
         true},
        {"parent's position",
         [&] {
             root.transform().SetLocalPosition({0, 3, 0});
         },
         true},
        {"layer", [&] { object.SetLayer(4); }, true},
        {"re-parented", [&] { object.transform().SetParent(&sibling.transform(), false); }, true},
        {"new parent's scale",
         [&] {
             sibling.transform().SetLocalScale({3, 1, 1});
         },
         true},
        {"child's position",
         [&] {
             child.transform().SetLocalPosition({5, 0, 0});
         },
         false},
        {"child's layer", [&] { child.SetLayer(4); }, false},
        // The new parent is the root's child too.
        {"old parent's position",
         [&] {
             root.transform().SetLocalPosition({0, 4, 0});
         },
         true},
        {"another root",
         [&] {
             elsewhere.transform().SetLocalPosition({0, 4, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        watcher.told = 0;
        c.make();
        // Asks only whether the watcher was told, not how often, since one change may be reported
        // more than once.
        EXPECT_EQ(watcher.told > 0, c.told) << c.change;
    }
    object.transform().Unwatch(watcher);
    watcher.told = 0;
    // Both calls are real changes, from position (1, 0, 0) and layer 4 set above, so the silence
    // comes from Unwatch.
    object.transform().SetLocalPosition({0, 0, 0});
    object.SetLayer(0);
    EXPECT_EQ(watcher.told, 0) << "no longer watching";
}

TEST_F(SceneObjects, RootsTakenAwayInAnyOrderLeaveTheRestInOrderAndNewOnesLast) {
    // Each object calls its Update; a root that is gone calls nothing and is found nowhere.
    std::vector<std::string> updated;
    struct Note : engine::Component {
        std::vector<std::string>* out = nullptr;
        void Update() override { out->push_back(gameObject().name()); }
    };
    std::vector<GameObject*> made;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        made.push_back(&scene().CreateGameObject(name));
        made.back()->AddComponent<Note>().out = &updated;
    }
    // Traced through: a b c d e loses b and d, giving a c e, and f joins. e goes under a and comes
    // out again as the last root, giving a c f e. Without a that leaves c f e.
    scene().DestroyImmediate(*made[1]);
    scene().DestroyImmediate(*made[3]);
    GameObject& f = scene().CreateGameObject("f");
    f.AddComponent<Note>().out = &updated;
    made[4]->transform().SetParent(&made[0]->transform());
    made[4]->transform().SetParent(nullptr);
    scene().DestroyImmediate(*made[0]);
    Step(1);
    EXPECT_THAT(scene().roots(), ElementsAre(made[2], &f, made[4]));
    // Updates follow the age of the components, not the order of the roots: e's was added before
    // f's, so moving e to the end of the roots does not change its turn.
    EXPECT_THAT(updated, ElementsAre("c", "e", "f"));
    EXPECT_EQ(scene().Find("b"), nullptr);
    EXPECT_EQ(scene().Find("e"), made[4]);
}

TEST_F(SceneObjects, DestroyingAParentTakesItsChildrenAndHandlesNoticeBoth) {
    GameObject& parent = scene().CreateGameObject("parent");
    GameObject& child = scene().CreateGameObject("child", &parent.transform());
    Handle<GameObject> parentHandle(parent), childHandle(child);
    scene().Destroy(child);  // scheduled separately as well: must not be destroyed twice
    scene().Destroy(parent);
    // Destroy only schedules. The Step carries it out, and the child, scheduled itself and also
    // taken by its parent, has to go just once.
    Step(1);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(SceneObjects, TheHierarchyVersionMovesWithEveryStructuralChangeAndOnlyThen) {
    GameObject& root = scene().CreateGameObject("root");
    GameObject& other = scene().CreateGameObject("other");
    GameObject& child = scene().CreateGameObject("child", &root.transform());
    // Kept by reference for the cases that disable, enable and finally destroy it; nothing may use
    // it after that case.
    Plain& plain = child.AddComponent<Plain>();
    struct Case {
        const char* label;
        std::function<void()> change;
        bool moves;
    };
    // Run in this order on one scene. A repeated switch changes nothing and so must not move the
    // version, and neither must moving or renaming.
    const Case cases[] = {
        {"a new object", [&] { scene().CreateGameObject("new"); }, true},
        {"a new child", [&] { scene().CreateGameObject("new", &root.transform()); }, true},
        {"switched off", [&] { child.SetActive(false); }, true},
        {"switched off again", [&] { child.SetActive(false); }, false},
        {"switched on", [&] { child.SetActive(true); }, true},
        {"a component added", [&] { child.AddComponent<Plain>(); }, true},
        {"a component disabled", [&] { plain.SetEnabled(false); }, true},
        {"disabled again", [&] { plain.SetEnabled(false); }, false},
        {"a component enabled", [&] { plain.SetEnabled(true); }, true},
        {"re-parented", [&] { child.transform().SetParent(&other.transform()); }, true},
        {"moved and renamed",
         [&] {
             child.transform().SetLocalPosition({1, 2, 3});
             child.SetName("moved");
         },
         false},
        {"a component destroyed now", [&] { scene().DestroyImmediate(plain); }, true},
        {"an object destroyed now", [&] { scene().DestroyImmediate(child); }, true},
        {"a frame with nothing going", [&] { Step(); }, false},
        {"a frame that ends with a destruction",
         [&] {
             scene().Destroy(other);
             Step();
         },
         true},
    };
    for (const Case& c : cases) {
        // Taken anew for each case, so a case is judged by its own change alone. Only a difference
        // is asked for, not by how much the version moved.
        const auto before = scene().hierarchyVersion();
        c.change();
        EXPECT_EQ(scene().hierarchyVersion() != before, c.moves) << c.label;
    }
}

}  // namespace
