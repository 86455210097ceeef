#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "support/SceneFixture.h"

using engine::Component;
using engine::GameObject;
using engine::Handle;
using testing::HasSubstr;

namespace {

enum class Kind { Plain, Power, Breakable };

}  // namespace

template <>
struct engine::EnumNames<Kind> {
    static constexpr std::pair<std::string_view, Kind> values[] = {
        {"Plain", Kind::Plain}, {"Power", Kind::Power}, {"Breakable", Kind::Breakable}};
};

namespace {

// A nested record, as timetables and queues are authored.
struct Entry {
    int moveCount = 1;
    bool isMain = false;
    static void Describe(engine::FieldTable<Entry>& t) {
        t.Field("moveCount", &Entry::moveCount).Field("isMain", &Entry::isMain);
    }
};

struct Target : Component {
    int awakes = 0;
    void Awake() override { ++awakes; }
};

// Carries one field of every kind the data layer reads.
struct Everything : Component {
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    engine::Vector3 offset{0};
    engine::Color tint;
    Kind kind = Kind::Plain;
    std::vector<Entry> queue;
    Handle<GameObject> object;
    Handle<Target> target;
    engine::TemplateRef spawn;
    int awakes = 0;
    void Awake() override { ++awakes; }
};

void RegisterTestTypes() {
    static bool done = [] {
        auto& registry = engine::ComponentRegistry::Instance();
        registry.Register<Target>("Target");
        registry.Register<Everything>("Everything")
            .Field("count", &Everything::count)
            .Field("speed", &Everything::speed)
            .Field("flag", &Everything::flag)
            .Field("label", &Everything::label)
            .Field("offset", &Everything::offset)
            .Field("tint", &Everything::tint)
            .Field("kind", &Everything::kind)
            .Field("queue", &Everything::queue)
            .Field("object", &Everything::object)
            .Field("target", &Everything::target)
            .Field("spawn", &Everything::spawn);
        return true;
    }();
    (void)done;
}

class Templates : public testing_support::SceneFixture {
  protected:
    Templates() {
        RegisterTestTypes();
        AddTemplate("spark", R"({"name": "Spark"})");
        AddTemplate("walls/wall", R"({
            "name": "Wall", "scale": [2, 1, 0.5],
            "components": [{"type": "Everything", "count": 1, "kind": "Plain",
                            "object": {"ref": "Cap"}}],
            "children": [{"name": "Cap", "position": [0, 1, 0],
                          "components": [{"type": "Target"}]}]
        })");
    }

    // Builds and expects exactly one error, returning its text.
    std::string OnlyError(const std::string& json) {
        auto result = Build(json);
        EXPECT_EQ(result.errors.size(), 1u) << engine::JoinErrors(result.errors);
        EXPECT_TRUE(result.roots.empty());
        return result.errors.empty() ? "" : result.errors.front().ToString();
    }
};

TEST_F(Templates, EveryFieldKindIsReadAndReferencesResolveInsideTheTemplate) {
    auto result = Build(R"({
        "name": "Root", "position": [1, 2, 3], "rotation": [0, 90, 0], "layer": 10,
        "components": [{"type": "Everything", "count": 7, "speed": 2.5, "flag": true,
            "label": "hi", "offset": [1, 0, -1], "tint": "#FF8000", "kind": "Breakable",
            "queue": [{"moveCount": 2, "isMain": true}, {"moveCount": 1}],
            "object": {"ref": "Child"}, "target": {"ref": "Child", "component": "Target"},
            "spawn": {"template": "spark"}}],
        "children": [{"name": "Child", "active": false, "components": [{"type": "Target"}]}]
    })");
    ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    GameObject& root = *result.roots.front();
    auto* e = root.GetComponent<Everything>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(root.layer(), 10);
    EXPECT_EQ(root.transform().position(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(root.transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(e->count, 7);
    EXPECT_FLOAT_EQ(e->speed, 2.5f);
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->label, "hi");
    EXPECT_EQ(e->offset, engine::Vector3(1, 0, -1));
    EXPECT_EQ(e->tint, engine::Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(e->kind, Kind::Breakable);
    ASSERT_EQ(e->queue.size(), 2u);
    EXPECT_EQ(e->queue[0].moveCount, 2);
    EXPECT_TRUE(e->queue[0].isMain);
    EXPECT_FALSE(e->queue[1].isMain);
    GameObject* child =
        root.transform().Find("Child") ? &root.transform().Find("Child")->gameObject() : nullptr;
    EXPECT_EQ(e->object.get(), child);
    EXPECT_EQ(e->target.get(), child->GetComponent<Target>());
    ASSERT_TRUE(e->spawn);
    EXPECT_EQ(e->spawn.get()->name(), "spark");
    // Awake ran once the whole tree existed; the inactive child waits for its activation.
    EXPECT_EQ(e->awakes, 1);
    EXPECT_EQ(child->GetComponent<Target>()->awakes, 0);
}

TEST_F(Templates, PrefabInstancesTakeOverridesAndKeepTheirOwnReferences) {
    auto result = Build(R"({"name": "Level", "children": [
        {"prefab": "walls/wall", "name": "Left", "position": [-5, 0, 0],
         "components": [{"type": "Everything", "count": 3}],
         "overrides": {"Cap": {"position": [0, 2, 0]}},
         "children": [{"name": "Extra"}]},
        {"prefab": "walls/wall", "name": "Right", "components": [{"type": "Target"}]}
    ]})");
    ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    engine::Transform& level = result.roots.front()->transform();
    GameObject& left = level.Find("Left")->gameObject();
    GameObject& right = level.Find("Right")->gameObject();
    EXPECT_EQ(left.transform().localPosition(), engine::Vector3(-5, 0, 0));
    EXPECT_EQ(left.transform().localScale(), engine::Vector3(2, 1, 0.5f));  // kept from the prefab
    EXPECT_EQ(left.GetComponent<Everything>()->count, 3);                   // merged
    EXPECT_EQ(left.GetComponents<Everything>().size(), 1u);
    EXPECT_EQ(right.GetComponent<Everything>()->count, 1);
    EXPECT_NE(right.GetComponent<Target>(), nullptr);  // added
    EXPECT_EQ(left.transform().Find("Cap")->localPosition(), engine::Vector3(0, 2, 0));
    EXPECT_NE(left.transform().Find("Extra"), nullptr);
    // Each copy's reference points into that copy.
    EXPECT_EQ(left.GetComponent<Everything>()->object.get(),
              &left.transform().Find("Cap")->gameObject());
    EXPECT_EQ(right.GetComponent<Everything>()->object.get(),
              &right.transform().Find("Cap")->gameObject());
}

TEST_F(Templates, ErrorsNameTheFileAndTheJsonPath) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"components": [{"type": "Nope"}]})",
         "inline.json: /components/0/type: unknown component type \"Nope\""},
        {R"({"components": [{"type": "Everything", "cuont": 1}]})",
         "inline.json: /components/0/cuont: unknown field \"cuont\""},
        {R"({"components": [{"type": "Everything", "count": "seven"}]})",
         "inline.json: /components/0/count: expected an integer, got a string"},
        {R"({"components": [{"type": "Everything", "count": 1.5}]})",
         "inline.json: /components/0/count: expected an integer, got a number"},
        {R"({"components": [{"type": "Everything", "kind": "Wooden"}]})",
         "inline.json: /components/0/kind: expected one of Plain, Power, Breakable, got "
         "\"Wooden\""},
        {R"({"components": [{"type": "Everything", "queue": [{"moveCount": 2}, {"isMain": 1}]}]})",
         "inline.json: /components/0/queue/1/isMain: expected true or false, got an integer"},
        {R"({"components": [{"type": "Everything", "offset": [1, 2]}]})",
         "inline.json: /components/0/offset: expected a list of 3 numbers, got a list of 2"},
        {R"({"components": [{"type": "Everything", "object": {"ref": "Missing"}}]})",
         "inline.json: /components/0/object: reference \"Missing\" names no object"},
        {R"({"children": [{"name": "A"}], "components": [{"type": "Everything", "target": {"ref": "A"}}]})",
         "inline.json: /components/0/target: \"A\" has no component of the expected type"},
        {R"({"components": [{"type": "Everything", "spawn": {"template": "ghost"}}]})",
         "inline.json: /components/0/spawn: no template named \"ghost\" in " FLICKBOARD_DATA_DIR},
        {R"({"layer": 40})", "inline.json: /layer: layer 40 is outside 0..31"},
        {R"({"children": [{"prefab": "walls/wall", "overrides": {"Lid": {}}}]})",
         "inline.json: /children/0/overrides/Lid: the prefab has no child \"Lid\""},
        {R"({"colour": [1, 1, 1]})", "inline.json: /colour: unknown key \"colour\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OnlyError(c.json), c.error) << c.json;
    }
}

TEST_F(Templates, AFaultInsideAPrefabNamesThePrefabsFile) {
    AddTemplate("broken", R"({"components": [{"type": "Everything", "flag": "yes"}]})");
    EXPECT_EQ(OnlyError(R"({"children": [{"prefab": "broken"}]})"),
              "broken: /components/0/flag: expected true or false, got a string");
}

TEST_F(Templates, MalformedJsonGivesTheLineAndColumn) {
    std::string error = OnlyError("{\n  \"name\": \"x\",\n  \"layer\": ,\n}");
    EXPECT_THAT(error, HasSubstr("inline.json: line 3, column 12: invalid JSON: "));
}

TEST_F(Templates, ANumberOutOfRangeIsReportedWithItsPosition) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The column is that of the number's last character.
    const Case cases[] = {
        {"{\n  \"layer\": 1e400\n}", "inline.json: line 2, column 16: invalid JSON: "},
        {"{\"scale\": [1, -1e400, 1]}", "inline.json: line 1, column 20: invalid JSON: "},
    };
    for (const Case& c : cases) {
        std::string error = OnlyError(c.json);
        EXPECT_THAT(error, HasSubstr(c.error)) << c.json;
        EXPECT_THAT(error, HasSubstr("1e400")) << c.json;
    }
}

TEST_F(Templates, ANameTooLongForAFileIsAnUnknownTemplate) {
    const std::string longName(5000, 'w');
    const std::string cases[] = {
        R"({"prefab": ")" + longName + R"("})",
        R"({"components": [{"type": "Everything", "spawn": {"template": ")" + longName + R"("}}]})",
        R"({"prefab": ")" + longName + R"(.json"})",
    };
    for (const std::string& json : cases) {
        EXPECT_THAT(OnlyError(json), HasSubstr("no template named")) << json.substr(0, 40);
    }
}

TEST_F(Templates, AMissingSceneFileSaysWhereItWasLookedFor) {
    std::vector<engine::DataError> errors;
    EXPECT_EQ(library().Load("scenes/no-such-scene.json", errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    const std::string error = errors.front().ToString();
    EXPECT_THAT(error, HasSubstr("file not found"));
    EXPECT_THAT(error, HasSubstr(FLICKBOARD_DATA_DIR "/scenes/no-such-scene.json"));
}

TEST_F(Templates, AFaultyTemplateLeavesNothingBehindAndRunsNoHook) {
    auto result = Build(R"({"name": "Root", "components": [{"type": "Everything"}],
        "children": [{"name": "Good", "components": [{"type": "Target"}]},
                     {"name": "Bad", "components": [{"type": "Everything", "speed": "fast"}]}]})");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(scene().ObjectCount(), 0u);
    EXPECT_EQ(scene().Find("Good"), nullptr);
    Step(1);  // and nothing runs later either
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(Templates, APrefabThatContainsItselfIsRefused) {
    AddTemplate("loop", R"({"children": [{"prefab": "loop"}]})");
    auto result = Build(R"({"prefab": "loop"})");
    ASSERT_FALSE(result.ok());
    EXPECT_THAT(result.errors.front().message, HasSubstr("prefabs nest deeper than 16"));
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(Templates, ASceneFileBuildsEveryRootAndResolvesReferencesAcrossThem) {
    auto result = Build(R"({"name": "s", "objects": [
        {"name": "Manager", "components": [{"type": "Everything", "target": {"ref": "Board/Goal"}}]},
        {"name": "Board", "children": [{"name": "Goal", "components": [{"type": "Target"}]}]}]})");
    ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    ASSERT_EQ(result.roots.size(), 2u);
    EXPECT_EQ(scene().Find("Manager")->GetComponent<Everything>()->target.get(),
              scene().Find("Board/Goal")->GetComponent<Target>());
}

TEST_F(Templates, InstantiateSpawnsACopyAtAPoseAndLogsWhatFails) {
    std::vector<engine::DataError> errors;
    auto wall = library().Load("walls/wall", errors);
    ASSERT_TRUE(wall);
    GameObject* copy = scene().Instantiate(*wall, {3, 0, 4}, engine::math::Euler(0, 180, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), engine::Vector3(3, 0, 4));
    EXPECT_EQ(copy->transform().localScale(), engine::Vector3(2, 1, 0.5f));

    auto faulty =
        AddTemplate("faulty", R"({"components": [{"type": "Everything", "count": true}]})");
    EXPECT_EQ(scene().Instantiate(*faulty), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "faulty: /components/0/count: expected an integer, got a boolean"));
}

}  // namespace
