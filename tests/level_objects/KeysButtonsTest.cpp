// Keys and trigger buttons with their registry records: the wiring and
// its warnings, the key's pickup and revert, presses by tap and by hit, the colours, and what
// a revert or a checkpoint does to a run of presses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/EffectManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/KeyState.h"
#include "game/level_objects/KeyUnlockEvent.h"
#include "game/level_objects/ToggleState.h"
#include "game/level_objects/TriggerButton.h"
#include "game/level_objects/TriggerButtonClick.h"
#include "game/level_objects/TriggerButtonCollide.h"
#include "game/piece/CameraManager.h"
#include "game/piece/Durability.h"
#include "game/piece/Player.h"
#include "game/shared/ITransformation.h"
#include "game/transformations/Moving.h"
#include "support/SceneFixture.h"

namespace {

using controller::GameStateManager;
using engine::Vector3;
using interaction::TriggerButton;

// A transformation that writes what it is told into a shared journal.
class Journal : public engine::Component, public transformation::TransformationOf<float> {
  public:
    // Points at the fixture's journal, so entries from several targets land in one list in the
    // order of the calls. While it is null, Write does nothing.
    std::vector<std::string>* journal = nullptr;
    // Counted apart from the journal, so the total stands when a test clears the journal or leaves
    // it unread.
    int toggles = 0;
    // Follows the component's own enabled flag, so SetEnabled(false) is enough to make a target
    // that the wiring must refuse.
    bool IsEnabled() override { return enabled(); }
    bool IsWork() override { return false; }
    void Work() override {}
    void Toggle() override {
        ++toggles;
        Write("toggle");
    }
    void Lock() override { Write("lock"); }
    void Unlock() override { Write("unlock"); }

  protected:
    // Nothing is saved or put back, so a registry revert leaves the toggle count alone. A toggle
    // that the revert itself causes therefore shows up as one more in the total.
    void Restore(const transformation::TransformationData<float>&) override {}
    transformation::TransformationData<float> Snapshot() override { return {}; }

  private:
    // An entry is the object's name, a space and the call, as in "A lock", so one comparison
    // checks target, call and order together.
    void Write(const std::string& what) {
        if (journal)
            journal->push_back(gameObject().name() + " " + what);
    }
};

// Gives each test a small board with one key, one locked platform and one carrom. Buttons and
// recording targets are added by the tests, which call the actions directly instead of simulating
// taps and contacts.
class KeysButtonsTest : public testing_support::SceneFixture {
  protected:
    KeysButtonsTest() {
        // The registry and the camera shake are static and outlive a scene. Both start clean here,
        // because tests count the records and expect the shake to be exactly 10 after one key.
        GameStateManager::Reset();
        camera::CameraManager::cameraJigger = 0;
        scene().AddSystem<engine::PhysicsWorld>();
        // The platform starts at z 10 and may travel 4 units, but requireKey holds it until the
        // key names it as a target. The Services object must be there because effects() and
        // audio() dereference the manager instances without a check.
        auto result = Build(R"({"name": "Board", "children": [
            {"name": "Services", "components": [{"type": "AudioManager"}, {"type": "EffectManager"}]},
            {"name": "Platform", "position": [0, 0, 10], "components": [{"type": "BoxCollider"},
              {"type": "Moving", "requireKey": true, "moveSequence": [
                {"transformation": [0, 0, 4], "time": 1, "delay": 0}]}]},
            {"name": "Key", "position": [0, 0, 5], "components": [
              {"type": "CylinderCollider", "isTrigger": true, "radius": 0.6, "height": 0.8},
              {"type": "KeyUnlockEvent", "triggerObjects": [{"ref": "Platform"}]}]},
            {"name": "Carrom", "components": [
              {"type": "Rigidbody", "useGravity": false, "freezeRotation": true},
              {"type": "CylinderCollider", "radius": 0.5, "height": 0.25},
              {"type": "Player", "durability": {"ref": "Carrom"}, "rigid": {"ref": "Carrom"}},
              {"type": "Durability", "durability": 20, "maxDurability": 24}]}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        carrom = scene().Find("Board/Carrom")->GetComponent<player::Player>();
    }
    // The body runs before the base fixture is torn down, and it keeps this test's records from
    // reaching the next one.
    ~KeysButtonsTest() override { GameStateManager::Reset(); }

    // The journal is attached before the first frame, so calls made during the wiring would be
    // recorded too.
    Journal& Target(const std::string& name) {
        engine::GameObject& object = scene().CreateGameObject(name);
        Journal& j = object.AddComponent<Journal>();
        j.journal = &journal;
        return j;
    }
    // A button with its own cap to colour; fields are set before its first frame.
    TriggerButton& Button(const std::string& name, bool canClick, bool canHit) {
        engine::GameObject& object = scene().CreateGameObject(name);
        engine::MeshRenderer& cap = object.AddComponent<engine::MeshRenderer>();
        TriggerButton& button = object.AddComponent<TriggerButton>();
        button.canClick = canClick;
        button.canHit = canHit;
        button.buttonMesh = cap;
        // Both receivers are attached whatever the flags say. A refused tap or hit is then the
        // work of the flags and not of an absent component.
        object.AddComponent<interaction::TriggerButtonClick>().triggerButton = button;
        object.AddComponent<interaction::TriggerButtonCollide>().triggerButton = button;
        return button;
    }
    // Builds one contact by hand, so CollideAction can be called without moving bodies together.
    // The point is what the shock wave's position is compared with.
    static engine::Collision ContactAt(const Vector3& point) {
        engine::Collision collision;
        collision.contacts.push_back({point, {0, 0, -1}, 0.0f, {}, {}});
        return collision;
    }
    // Matches the button's three state colours exactly. A button that was never given one of them
    // reads as "other".
    static std::string Colour(const TriggerButton& button) {
        engine::Color c = button.color();
        if (c == TriggerButton::ON)
            return "green";
        if (c == TriggerButton::CLICK_OFF)
            return "red";
        if (c == TriggerButton::HIT_OFF)
            return "yellow";
        return "other";
    }
    controller::EffectManager& effects() { return *controller::EffectManager::Instance(); }
    controller::AudioManager& audio() { return *controller::AudioManager::Instance(); }
    interaction::KeyUnlockEvent& Key() {
        return *scene().Find("Board/Key")->GetComponent<interaction::KeyUnlockEvent>();
    }
    transformation::Moving& Platform() {
        return *scene().Find("Board/Platform")->GetComponent<transformation::Moving>();
    }
    // The open records of runs of presses.
    static int Records() {
        // The registry also holds records of other kinds, such as the platform's own. The cast
        // gives null for those, so they add nothing to the count.
        int count = 0;
        for (const auto& record : GameStateManager::status)
            count += dynamic_cast<controller::ToggleState*>(record.get()) ? 1 : 0;
        return count;
    }

    player::Player* carrom;
    std::vector<std::string> journal;
};

TEST_F(KeysButtonsTest, AnyCarromTakesTheKeyAndARevertPutsItBackAndLocksItsPlatform) {
    Step();
    // Being the main carrom must not matter for taking a key, so the flag is cleared first.
    carrom->isMain = false;
    EXPECT_TRUE(Platform().locked) << "waits for its key";
    // Drops whatever was played during the first frame, so the size of 1 below counts the key's
    // effect alone.
    effects().played.clear();
    Key().TriggerAction(*carrom);
    EXPECT_FALSE(Key().gameObject().activeSelf());
    EXPECT_FALSE(Platform().locked);
    EXPECT_FLOAT_EQ(camera::CameraManager::cameraJigger, 10.0f);
    ASSERT_EQ(effects().played.size(), 1u);
    EXPECT_EQ(effects().played[0].effect, Effect::KeyGet);
    EXPECT_EQ(effects().played[0].position, Vector3(0, 0, 5));
    EXPECT_FLOAT_EQ(effects().played[0].duration, 1.2f);
    EXPECT_EQ(audio().played, std::vector<SoundEffect>{SoundEffect::GetKey});

    // The test drives Work itself. The check asks for more than 0.5 of the 4 units, so it depends
    // on the platform having moved and not on an exact distance. Without this travel, the position
    // check after the revert would pass trivially.
    for (int i = 0; i < 30; ++i)  // the level's fixed steps: the platform travels
        if (Platform().IsWork())
            Platform().Work();
    EXPECT_GT(Platform().transform().position().z, 10.5f);
    GameStateManager::StatRevert();
    EXPECT_TRUE(Key().gameObject().activeSelf());
    EXPECT_TRUE(Platform().locked);
    EXPECT_NEAR(Platform().transform().position().z, 10.0f, 1e-5f);
    EXPECT_EQ(GameStateManager::status.size(), 1u) << "only the platform's own record stays";
}

TEST_F(KeysButtonsTest, AKeyTakenBeforeACheckpointStaysTaken) {
    Step();
    Key().TriggerAction(*carrom);
    // This stands for reaching the checkpoint. It comes between the pickup and the revert, so the
    // revert has no pickup left to undo: the key stays hidden and the platform unlocked.
    GameStateManager::StatUpdate();
    GameStateManager::StatRevert();
    EXPECT_FALSE(Key().gameObject().activeSelf());
    EXPECT_FALSE(Platform().locked);
}

TEST_F(KeysButtonsTest, WiringSkipsWhatIsNoEnabledTransformationWithOneWarningEach) {
    Journal& a = Target("A");
    Journal& off = Target("Off");
    // Must happen before Step, since the first frame decides which targets are wired.
    off.SetEnabled(false);
    engine::GameObject& plain = scene().CreateGameObject("Plain");
    engine::MeshRenderer& renderer = plain.AddComponent<engine::MeshRenderer>();
    engine::GameObject& object = scene().CreateGameObject("Switch");
    auto& key = object.AddComponent<interaction::KeyUnlockEvent>();
    // This list takes whole objects and searches them for a transformation, while the next one
    // takes components as they are. A bad entry therefore gets a different warning text depending
    // on its list.
    key.triggerObjects = {engine::Handle<engine::GameObject>(&plain),
                          engine::Handle<engine::GameObject>(&a.gameObject()),
                          engine::Handle<engine::GameObject>(&off.gameObject())};
    key.triggerableAction = {engine::Handle<engine::Component>(&renderer),
                             engine::Handle<engine::Component>(&off),
                             engine::Handle<engine::Component>(&a)};
    Step();
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "Plain (GameObject) have no active transformation component!"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "Off (GameObject) have no active transformation component!"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "Plain (MeshRenderer) is not an transformation component!"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "Off (Component) is not an active transformation component!"));
    // `a` is wired twice, once from each list, and is called twice; the key wires no toggle.
    key.Unlock();
    key.Lock();
    key.Toggle();
    // The whole journal is compared, so this also shows that the disabled target was never called
    // and that wiring alone wrote nothing to it.
    EXPECT_EQ(journal, (std::vector<std::string>{"A unlock", "A unlock", "A lock", "A lock"}));
}

TEST_F(KeysButtonsTest, AButtonBothClickableAndHittableIsRedAndTakesTapsOnly) {
    Journal& a = Target("A");
    TriggerButton& button = Button("Both", true, true);
    button.triggerObjects = {engine::Handle<engine::GameObject>(&a.gameObject())};
    Step();
    // When both flags are set, clicking wins: the first frame clears canHit and gives the button
    // the colour of a clickable one.
    EXPECT_FALSE(button.canHit);
    EXPECT_EQ(Colour(button), "red");
    // Logged would only tell that the warning exists. Counting the lines shows that it was written
    // once.
    int warnings = 0;
    for (const auto& line : engine::Log::Lines())
        warnings += line.text == "Clickable button is not collidible." ? 1 : 0;
    EXPECT_EQ(warnings, 1);

    // A carrom hitting it: a shock wave and the hit sound, nothing else, and no damage.
    int before = carrom->durability->durability;
    button.GetComponent<interaction::TriggerButtonCollide>()->CollideAction(*carrom,
                                                                            ContactAt({1, 2, 3}));
    EXPECT_EQ(Colour(button), "red");
    EXPECT_EQ(a.toggles, 0);
    ASSERT_FALSE(effects().played.empty());
    EXPECT_EQ(effects().played.back().effect, Effect::ShockWave);
    EXPECT_EQ(effects().played.back().position, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(effects().played.back().duration, 1.0f);
    // The list has not been cleared since the scene began, so a single Hit also rules out a toggle
    // sound from the refused press.
    EXPECT_EQ(audio().played, std::vector<SoundEffect>{SoundEffect::Hit});
    EXPECT_EQ(carrom->durability->durability, before);

    // A tap: the toggle sound, a press, green; a second tap, red again.
    button.GetComponent<interaction::TriggerButtonClick>()->ClickAction();
    EXPECT_EQ(Colour(button), "green");
    EXPECT_EQ(a.toggles, 1);
    EXPECT_EQ(audio().played.back(), SoundEffect::Toggle);
    EXPECT_EQ(effects().played.back().effect, Effect::TouchEffect);
    // Presses alternate the colour, but the target gets a toggle both times, so its count goes
    // from 1 to 2 while the button returns to red.
    button.GetComponent<interaction::TriggerButtonClick>()->ClickAction();
    EXPECT_EQ(Colour(button), "red");
    EXPECT_EQ(a.toggles, 2);
}

TEST_F(KeysButtonsTest, AHittableButtonIsPressedByHitsAndIgnoresTaps) {
    Journal& a = Target("A");
    TriggerButton& button = Button("Hit", false, true);
    // Wires the component itself instead of its object, so this test covers the other list of
    // targets.
    button.triggerableAction = {engine::Handle<engine::Component>(&a)};
    Step();
    EXPECT_EQ(Colour(button), "yellow");
    button.GetComponent<interaction::TriggerButtonClick>()->ClickAction();
    EXPECT_EQ(Colour(button), "yellow");
    // A refused tap is silent as well as without effect.
    EXPECT_TRUE(audio().played.empty());
    auto* hit = button.GetComponent<interaction::TriggerButtonCollide>();
    hit->CollideAction(*carrom, ContactAt({0, 0, 0}));
    EXPECT_EQ(Colour(button), "green");
    EXPECT_EQ(a.toggles, 1);
    // The second hit follows at once, with no frame between. It still counts as a full press and
    // takes the button back to yellow.
    hit->CollideAction(*carrom, ContactAt({0, 0, 0}));
    EXPECT_EQ(Colour(button), "yellow");
    EXPECT_EQ(a.toggles, 2);
}

TEST_F(KeysButtonsTest, ThreePressesThenARevertToggleOnceMoreAndTwoChangeNothing) {
    Journal& a = Target("A");
    TriggerButton& button = Button("Tap", true, false);
    button.triggerObjects = {engine::Handle<engine::GameObject>(&a.gameObject())};
    Step();
    // Action is called directly, past the tap and hit receivers, so the test is about the record
    // alone.
    for (int i = 0; i < 3; ++i)
        button.Action();
    EXPECT_EQ(Records(), 1) << "one record for the run of presses";
    EXPECT_EQ(Colour(button), "green");
    GameStateManager::StatRevert();
    // Three presses leave the button opposite to where it began, so the revert presses once more:
    // 3 + 1 = 4 toggles, and the colour is red again.
    EXPECT_EQ(a.toggles, 4);
    EXPECT_EQ(Colour(button), "red");
    // The cleared flag lets a later press open a new record for the next run.
    EXPECT_FALSE(button.registered);
    EXPECT_EQ(Records(), 0);

    button.Action();
    button.Action();
    GameStateManager::StatRevert();
    // Two presses cancel out, so the revert adds none: 4 + 2 = 6. A revert that toggled regardless
    // would give 7 and leave the button green.
    EXPECT_EQ(a.toggles, 6);
    EXPECT_EQ(Colour(button), "red");
}

TEST_F(KeysButtonsTest, APressBeforeACheckpointStaysAndTheNextPressOpensANewRecord) {
    Journal& a = Target("A");
    TriggerButton& button = Button("Tap", true, false);
    button.triggerObjects = {engine::Handle<engine::GameObject>(&a.gameObject())};
    Step();
    button.Action();
    // Kept for comparison with the record that the press after the checkpoint opens.
    auto first = button.state;
    GameStateManager::StatUpdate();
    EXPECT_FALSE(button.registered);
    EXPECT_EQ(Records(), 0);
    GameStateManager::StatRevert();
    // Still 1 after a checkpoint and a revert: closing the record toggles nothing, and the revert
    // finds no open run to undo.
    EXPECT_EQ(a.toggles, 1);
    EXPECT_EQ(Colour(button), "green");
    button.Action();
    EXPECT_NE(button.state, first);
    EXPECT_EQ(Records(), 1);
    EXPECT_EQ(Colour(button), "red");
    GameStateManager::StatRevert();
    // One press before the checkpoint, one after it and one from the revert make 3. The colour
    // goes green, red, green, so the revert stops at the checkpoint's state and not at the
    // original red.
    EXPECT_EQ(a.toggles, 3);
    EXPECT_EQ(Colour(button), "green") << "back as at the checkpoint";
}

TEST_F(KeysButtonsTest, LockingAButtonLocksItsTransformationsAndSetsItUpAsNew) {
    Journal& a = Target("A");
    TriggerButton& button = Button("Tap", true, false);
    button.triggerObjects = {engine::Handle<engine::GameObject>(&a.gameObject())};
    Step();
    // Turns the button green first, so that the red after Lock proves a reset.
    button.Action();
    // Removes the entry of that press, leaving the journal to show just what Lock and the later
    // Toggle send.
    journal.clear();
    button.Lock();
    EXPECT_EQ(Colour(button), "red");
    EXPECT_EQ(button.toggleEvent.size(), 1u) << "wired once, not twice";
    button.Toggle();
    // The target is still wired after the lock and gets one toggle. A second wiring added on top
    // of the first would write "A toggle" twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"A lock", "A toggle"}));
}

TEST_F(KeysButtonsTest, AButtonThatIsNeitherKeepsItsColourAndCannotBePressed) {
    Journal& a = Target("A");
    TriggerButton& button = Button("Neither", false, false);
    button.triggerObjects = {engine::Handle<engine::GameObject>(&a.gameObject())};
    Step();
    // With both flags off, no state colour is applied to the cap.
    EXPECT_EQ(Colour(button), "other");
    // Both ways of pressing are tried, and neither may reach the target or change the colour.
    button.GetComponent<interaction::TriggerButtonClick>()->ClickAction();
    button.GetComponent<interaction::TriggerButtonCollide>()->CollideAction(*carrom,
                                                                            ContactAt({0, 0, 0}));
    EXPECT_EQ(a.toggles, 0);
    EXPECT_EQ(Colour(button), "other");
}

}  // namespace
