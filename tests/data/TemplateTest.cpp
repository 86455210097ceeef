/*
 * Checks how JSON templates become scene objects: reading fields, resolving references, combining
 * prefabs with overrides, and the text of the errors. The fixture registers the test components
 * and adds two small templates; the tests then build JSON text or files loaded through the library
 * and look at the roots and errors that come back. Registration has to come before the first
 * build, as templates name components and fields by the registered strings. Several tests also
 * check that a failed build leaves no objects in the scene.
 */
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

// A specialisation has to be declared in a namespace that encloses that of its template, so the
// unnamed namespace is closed before it and opened again after it. It must also come before the
// first use of the names, which is the registration of the field "kind".
template <>
struct engine::EnumNames<Kind> {
    // The strings are what the JSON writes, matched to the values here. The error for an unknown
    // word lists them in this order.
    static constexpr std::pair<std::string_view, Kind> values[] = {
        {"Plain", Kind::Plain}, {"Power", Kind::Power}, {"Breakable", Kind::Breakable}};
};

namespace {

// A nested record, as timetables and queues are authored.
struct Entry {
    int moveCount = 1;
    bool isMain = false;
    Handle<GameObject> owner;
    // Ties the JSON keys to the members, as the registration below does for a component; this is
    // how the entries of Everything::queue are read.
    static void Describe(engine::FieldTable<Entry>& t) {
        t.Field("moveCount", &Entry::moveCount)
            .Field("isMain", &Entry::isMain)
            .Field("owner", &Entry::owner);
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
    // Not registered as a field, so the count comes from the hook alone.
    int awakes = 0;
    void Awake() override { ++awakes; }
};

void RegisterTestTypes() {
    // The initialiser of a static local runs once, however many tests construct the fixture. The
    // registry is one shared instance, so the types must not be registered again for each test.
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
        // The wall refers to its own child Cap, which lets the tests see whether each copy of the
        // prefab gets a reference into itself.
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
        // A failed EXPECT does not end the function, so an empty list has to be caught here before
        // front() is called on it.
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
    // This has to end the test on failure, as the next line takes the first root without asking.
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
    // The green 80 is hexadecimal, 128 of 255. The text gives no alpha, which then is 1.
    EXPECT_EQ(e->tint, engine::Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(e->kind, Kind::Breakable);
    ASSERT_EQ(e->queue.size(), 2u);
    EXPECT_EQ(e->queue[0].moveCount, 2);
    EXPECT_TRUE(e->queue[0].isMain);
    EXPECT_FALSE(e->queue[1].isMain);
    // The child is inactive and is found all the same, as a path does not skip inactive objects.
    GameObject* child =
        root.transform().Find("Child") ? &root.transform().Find("Child")->gameObject() : nullptr;
    EXPECT_EQ(e->object.get(), child);
    EXPECT_EQ(e->target.get(), child->GetComponent<Target>());
    ASSERT_TRUE(e->spawn);
    // This is the name the template was added under, not the "Spark" of the object inside it.
    EXPECT_EQ(e->spawn.get()->name(), "spark");
    // Awake ran once the whole tree existed; the inactive child waits for its activation.
    EXPECT_EQ(e->awakes, 1);
    EXPECT_EQ(child->GetComponent<Target>()->awakes, 0);
}

TEST_F(Templates, PrefabInstancesTakeOverridesAndKeepTheirOwnReferences) {
    // Left changes what the prefab brings: its Everything entry goes into the component already
    // there, the override reaches Cap by name, and Extra joins the prefab's own child. Right adds
    // a Target, which the prefab's root does not have.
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
    // A second Everything would mean that the entry was added instead of merged.
    EXPECT_EQ(left.GetComponents<Everything>().size(), 1u);
    // Still the prefab's own value: the 3 given to Left must not reach another copy.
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
    // Each message gives the file, the path to the value and then the reason. Positions in lists
    // count from 0, so the second entry of a queue is /queue/1. A 1.5 is refused for an integer
    // and not rounded. Both 1e39 and -4e38 lie beyond a float's limit of about 3.4e38, though a
    // double can hold them, so they pass the parser and fail at the field.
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
        // The list is thrown away with the reference its first entry left to resolve.
        {R"({"children": [{"name": "A"}], "components": [{"type": "Everything",
             "queue": [{"owner": {"ref": "A"}}, {"isMain": 1}]}]})",
         "inline.json: /components/0/queue/1/isMain: expected true or false, got an integer"},
        {R"({"components": [{"type": "Everything", "offset": [1, 2]}]})",
         "inline.json: /components/0/offset: expected a list of 3 numbers, got a list of 2"},
        // Beyond a float's range a number would be read as infinite.
        {R"({"components": [{"type": "Everything", "speed": 1e39}]})",
         "inline.json: /components/0/speed: a number too large for this field"},
        {R"({"components": [{"type": "Everything", "offset": [1, -4e38, 0]}]})",
         "inline.json: /components/0/offset/1: a number too large for this field"},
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
        // OnlyError also requires that no root came back. The JSON is printed on failure to tell
        // which case it was.
        EXPECT_EQ(OnlyError(c.json), c.error) << c.json;
    }
}

TEST_F(Templates, AFaultInsideAPrefabNamesThePrefabsFile) {
    AddTemplate("broken", R"({"components": [{"type": "Everything", "flag": "yes"}]})");
    // The path starts at the root of the prefab's own text, so the /children/0 of the template
    // that includes it does not appear.
    EXPECT_EQ(OnlyError(R"({"children": [{"prefab": "broken"}]})"),
              "broken: /components/0/flag: expected true or false, got a string");
}

TEST_F(Templates, MalformedJsonGivesTheLineAndColumn) {
    // In the third line the value is missing: two spaces, the key in quotes, the colon and a space
    // fill 11 columns, and the comma stands in the 12th.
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
    // Far longer than common file systems allow for a name, so looking for such a file can fail in
    // another way than by its absence. The answer must be the same for a prefab, for a template
    // field and for a name that ends in .json.
    const std::string longName(5000, 'w');
    const std::string cases[] = {
        R"({"prefab": ")" + longName + R"("})",
        R"({"components": [{"type": "Everything", "spawn": {"template": ")" + longName + R"("}}]})",
        R"({"prefab": ")" + longName + R"(.json"})",
    };
    for (const std::string& json : cases) {
        // The text is cut to 40 characters to keep a failure message readable.
        EXPECT_THAT(OnlyError(json), HasSubstr("no template named")) << json.substr(0, 40);
    }
}

TEST_F(Templates, AMissingSceneFileSaysWhereItWasLookedFor) {
    std::vector<engine::DataError> errors;
    EXPECT_EQ(library().Load("scenes/no-such-scene.json", errors), nullptr);
    // Load returns null and puts the reason into the caller's list.
    ASSERT_EQ(errors.size(), 1u);
    const std::string error = errors.front().ToString();
    EXPECT_THAT(error, HasSubstr("file not found"));
    // The two literals are joined at compile time, which needs the macro to be a string literal.
    EXPECT_THAT(error, HasSubstr(FLICKBOARD_DATA_DIR "/scenes/no-such-scene.json"));
}

TEST_F(Templates, AFaultyTemplateLeavesNothingBehindAndRunsNoHook) {
    // Root and Good are valid and are written before the fault in Bad, so the failure must also
    // cover what came ahead of it.
    auto result = Build(R"({"name": "Root", "components": [{"type": "Everything"}],
        "children": [{"name": "Good", "components": [{"type": "Target"}]},
                     {"name": "Bad", "components": [{"type": "Everything", "speed": "fast"}]}]})");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(scene().ObjectCount(), 0u);
    EXPECT_EQ(scene().Find("Good"), nullptr);
    Step(1);  // and nothing runs later either
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(Templates, APrefabCycleStopsTheBuildAtTheFirstWithOneError) {
    // Included twice in itself, a template once gave 65,536 identical errors; three times, it
    // built 3^16 objects before the process ran out of memory.
    const std::string fixtures = "tests/data/fixtures/";
    struct Case {
        std::string file;
        std::string error;
    };
    // The error is placed in the file that holds the prefab key closing the circle, so a > b > a
    // is reported in b. The chain at the end starts with the file that was built. "F/" stands for
    // the fixture directory.
    const Case cases[] = {
        {"self_include_twice.json",
         "self_include_twice.json: /children/0/prefab: the prefab "
         "\"F/self_include_twice.json\" contains itself: "
         "F/self_include_twice.json > F/self_include_twice.json"},
        {"self_include_thrice.json",
         "self_include_thrice.json: /children/0/prefab: the prefab "
         "\"F/self_include_thrice.json\" contains itself: "
         "F/self_include_thrice.json > F/self_include_thrice.json"},
        {"include_cycle_a.json",
         "include_cycle_b.json: /children/0/children/0/prefab: the "
         "prefab \"F/include_cycle_a.json\" contains itself: "
         "F/include_cycle_a.json > F/include_cycle_b.json > "
         "F/include_cycle_a.json"},
    };
    for (const Case& c : cases) {
        std::vector<engine::DataError> errors;
        auto tmpl = library().Load(fixtures + c.file, errors);
        // Loading succeeds even for these files; the cycle is found by the build.
        ASSERT_TRUE(tmpl) << engine::JoinErrors(errors);
        auto result = engine::TemplateBuilder(scene(), library()).Build(*tmpl);
        std::string expected = fixtures + c.error;
        // Replaces each "F/" by the directory. The loop ends because the inserted path has no "F/"
        // in it.
        for (std::size_t at; (at = expected.find("F/")) != std::string::npos;)
            expected.replace(at, 2, fixtures);
        // One error although the file includes itself two or three times: the build stops at the
        // first.
        ASSERT_EQ(result.errors.size(), 1u) << engine::JoinErrors(result.errors);
        EXPECT_EQ(result.errors.front().ToString(), expected);
        EXPECT_EQ(scene().ObjectCount(), 0u);
    }
}

TEST_F(Templates, PrefabsNestedTooDeepAreRefused) {
    // nest1 to nest16 each include the next and nest17 is empty. Built from nest1, nest16 is the
    // 16th prefab in the chain, and its reference to nest17 would be the 17th.
    for (int i = 1; i < 17; ++i) {
        AddTemplate("nest" + std::to_string(i),
                    R"({"children": [{"prefab": "nest)" + std::to_string(i + 1) + R"("}]})");
    }
    AddTemplate("nest17", "{}");
    // The chain is included twice, yet a single error is expected.
    auto result = Build(R"({"children": [{"prefab": "nest1"}, {"prefab": "nest1"}]})");
    ASSERT_EQ(result.errors.size(), 1u) << engine::JoinErrors(result.errors);
    EXPECT_EQ(result.errors.front().ToString(),
              "nest16: /children/0/prefab: prefabs nest deeper than 16");
    // Beginning with nest2 the chain ends with nest17 as its 16th prefab, just within the bound.
    EXPECT_TRUE(Build(R"({"children": [{"prefab": "nest2"}, {"prefab": "nest2"}]})").ok());
}

// A template whose objects nest `levels` deep below its root.
std::string NestedChildren(int levels) {
    // 0 levels give {} and 1 level gives {"children": [{}]}.
    std::string json = "{";
    // Each level adds 14 characters and opens two values, a list and an object. So after the outer
    // brace, 499 objects and 500 lists there are 1000 open values at column 7000, and the brace at
    // column 7001 is one too many.
    for (int i = 0; i < levels; ++i)
        json += R"("children": [{)";
    for (int i = 0; i < levels; ++i)
        json += "}]";
    return json + "}";
}

TEST_F(Templates, ChildrenNestedTooDeepAreRefusedWithOneError) {
    // Exactly at the bound of 256 levels, and still accepted.
    ASSERT_TRUE(Build(NestedChildren(256)).ok());
    // The objects of that build stay in the scene, so the refused builds are measured against this
    // count and not against 0.
    const std::size_t built = scene().ObjectCount();
    std::string deepest;
    // The path to the deepest object allowed; the error is reported at its "children" key.
    for (int i = 0; i < 256; ++i)
        deepest += "/children/0";
    const std::string error = deepest + "/children: objects nest deeper than 256 levels";
    // The fixture nests one level past the bound.
    std::vector<engine::DataError> errors;
    auto fixture = library().Load("tests/data/fixtures/children_too_deep.json", errors);
    ASSERT_TRUE(fixture) << engine::JoinErrors(errors);
    auto result = engine::TemplateBuilder(scene(), library()).Build(*fixture);
    ASSERT_EQ(result.errors.size(), 1u) << engine::JoinErrors(result.errors);
    EXPECT_EQ(result.errors.front().ToString(),
              "tests/data/fixtures/children_too_deep.json: " + error);
    // 15,000 levels once overflowed the stack: they pass the depth to which any JSON is read.
    EXPECT_EQ(OnlyError(NestedChildren(15000)),
              "inline.json: line 1, column 7001: values nest deeper than 1000 levels");
    // Neither of the two refused templates added an object.
    EXPECT_EQ(scene().ObjectCount(), built);
}

TEST_F(Templates, ASceneFileBuildsEveryRootAndResolvesReferencesAcrossThem) {
    // Manager comes first and refers to an object below the root after it, so its reference can be
    // resolved only once Board has been built too.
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
    // The given position becomes that of the copy's root, while the scale still comes from the
    // template.
    GameObject* copy = scene().Instantiate(*wall, {3, 0, 4}, engine::math::Euler(0, 180, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), engine::Vector3(3, 0, 4));
    EXPECT_EQ(copy->transform().localScale(), engine::Vector3(2, 1, 0.5f));

    auto faulty =
        AddTemplate("faulty", R"({"components": [{"type": "Everything", "count": true}]})");
    // The faulty field does not show until a copy is made. Instantiate has no error list to fill,
    // so it returns null and the reason goes to the log.
    EXPECT_EQ(scene().Instantiate(*faulty), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "faulty: /components/0/count: expected an integer, got a boolean"));
}

}  // namespace
