// The catalogue the game ships in its main scene: every chapter in order, unlocked by rising
// stars, every level a board that can be played (a start and at least one end point), and no
// two levels laid out alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/data/Template.h"
#include "game/level_objects/Coin.h"
#include "game/level_objects/Endpoint.h"
#include "game/level_objects/StartingPoint.h"
#include "game/shared/GameEnums.h"
#include "game/shared/Util.h"
#include "support/SceneFixture.h"

namespace {

using engine::Json;

class MainCatalogue : public testing_support::SceneFixture {
  protected:
    // The chapters authored on the main scene's LevelLoader.
    Json Chapters() {
        std::vector<engine::DataError> errors;
        auto main = library().Load("scenes/main", errors);
        EXPECT_TRUE(errors.empty()) << engine::JoinErrors(errors);
        if (!main)
            return Json::array();
        for (const Json& object : main->json()["objects"]) {
            for (const Json& component : object.value("components", Json::array())) {
                if (component.value("type", "") == "LevelLoader")
                    return component["chapters"];
            }
        }
        ADD_FAILURE() << "the main scene has no LevelLoader";
        return Json::array();
    }

    // Builds every level of the catalogue in turn and hands its template name and root over.
    template <class Visit>
    void ForEachLevel(Visit visit) {
        for (const Json& chapter : Chapters()) {
            for (const Json& level : chapter["levels"]) {
                std::string name = level["levelTemplate"]["template"].get<std::string>();
                SCOPED_TRACE(name);
                std::vector<engine::DataError> errors;
                auto tmpl = library().Load(name, errors);
                ASSERT_TRUE(tmpl) << engine::JoinErrors(errors);
                engine::GameObject* root = scene().Instantiate(*tmpl);
                ASSERT_NE(root, nullptr);
                visit(name, *root);
                scene().DestroyImmediate(*root);
            }
        }
    }
};

// Where a level's objects stand, whatever they are named or however they are grouped: one line
// per object that has components, with their kinds and its place, facing and size in the world
// rounded (to a tenth of a unit, directions to a hundredth), the lines sorted.
class Layout {
  public:
    explicit Layout(const engine::Transform& root) {
        Collect(root);
        std::sort(lines_.begin(), lines_.end());
    }
    std::string Text() const {
        std::ostringstream text;
        for (const std::string& line : lines_)
            text << line << "\n";
        return text.str();
    }

  private:
    void Collect(const engine::Transform& t) {
        std::vector<std::string> kinds;
        for (const auto& component : t.gameObject().components()) {
            const engine::Component& c = *component;
            kinds.push_back(typeid(c).name());
        }
        if (!kinds.empty()) {
            std::sort(kinds.begin(), kinds.end());
            std::ostringstream line;
            for (const std::string& kind : kinds)
                line << kind << " ";
            Put(line, t.position(), 10);
            Put(line, t.forward(), 100);
            Put(line, t.up(), 100);
            Put(line, t.lossyScale(), 10);
            lines_.push_back(line.str());
        }
        for (int i = 0; i < t.childCount(); ++i)
            Collect(t.GetChild(i));
    }
    static void Put(std::ostringstream& line, const engine::Vector3& v, float steps) {
        line << "(" << std::lround(v.x * steps) << " " << std::lround(v.y * steps) << " "
             << std::lround(v.z * steps) << ") ";
    }

    std::vector<std::string> lines_;
};

TEST_F(MainCatalogue, HoldsEveryChapterInOrderWithRisingRequiredStars) {
    Json chapters = Chapters();
    ASSERT_EQ(chapters.size(), std::size(engine::EnumNames<Chapter>::values));
    int previous = -1;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chapters[i]["chapter"], std::string(engine::EnumNames<Chapter>::values[i].first));
        int required = chapters[i]["requiredStars"].get<int>();
        EXPECT_GT(required, previous);
        previous = required;
        EXPECT_FALSE(chapters[i]["levels"].empty());
    }
    EXPECT_EQ(chapters[0]["requiredStars"], 0);
}

TEST_F(MainCatalogue, EveryLevelBuildsWithAStartAnEndAndFewEnoughCoinsToSave) {
    ForEachLevel([](const std::string&, engine::GameObject& root) {
        int starts = 0, ends = 0, coins = 0;
        for (engine::Transform* leaf : player::Util::GetDeepestChildren(root.transform())) {
            starts += leaf->gameObject().GetComponent<interaction::StartingPoint>() != nullptr;
            ends += leaf->gameObject().GetComponent<interaction::Endpoint>() != nullptr;
            coins += leaf->gameObject().GetComponent<interaction::Coin>() != nullptr;
        }
        EXPECT_EQ(starts, 1);
        EXPECT_GE(ends, 1);
        EXPECT_LE(coins, 5);  // the most coins a level's saved character holds
    });
    for (const engine::LogLine& line : engine::Log::Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// Every object of a scene's data that has components, nested ones too.
void ForEachAuthoredObject(const Json& node, const std::function<void(const Json&)>& visit) {
    if (node.is_object() && node.contains("components"))
        visit(node);
    if (node.is_object() || node.is_array()) {
        for (const Json& child : node)
            ForEachAuthoredObject(child, visit);
    }
}

bool HoldsText(const Json& node, const std::string& text) {
    if (node.is_string())
        return node.get<std::string>() == text;
    if (node.is_object() || node.is_array()) {
        return std::any_of(node.begin(), node.end(),
                           [&](const Json& child) { return HoldsText(child, text); });
    }
    return false;
}

// A player who takes every coin of the catalogue once can buy a pack of each power-up and any
// one skin; each shop button says the price it charges.
TEST_F(MainCatalogue, ItsCoinsBuyAPackOfEachPowerUpAndAnySkin) {
    int coins = 0;
    ForEachLevel([&coins](const std::string&, engine::GameObject& root) {
        for (engine::Transform* leaf : player::Util::GetDeepestChildren(root.transform()))
            coins += leaf->gameObject().GetComponent<interaction::Coin>() != nullptr;
    });
    std::vector<engine::DataError> errors;
    auto main = library().Load("scenes/main", errors);
    ASSERT_TRUE(main) << engine::JoinErrors(errors);
    std::map<std::string, int> packs;
    int dearestSkin = 0, skins = 0;
    ForEachAuthoredObject(main->json(), [&](const Json& object) {
        for (const Json& component : object["components"]) {
            const std::string type = component.value("type", "");
            if (type == "BuyPowerUpButton") {
                const int cost = component["cost"], amount = component["amount"];
                packs[component["item"]] = cost;
                EXPECT_TRUE(HoldsText(object, "BUY x" + std::to_string(amount) + "  ·  " +
                                                  std::to_string(cost) + " COINS"))
                    << component["item"] << " at " << cost;
            } else if (type == "SkinButton") {
                dearestSkin = std::max(dearestSkin, component["cost"].get<int>());
                ++skins;
            }
        }
    });
    ASSERT_EQ(packs.size(), 3u) << "a pack of each power-up is on sale";
    EXPECT_GT(skins, 1);
    int price = dearestSkin;
    for (const auto& [item, cost] : packs)
        price += cost;
    EXPECT_LE(price, coins) << "the packs and the dearest skin cost " << price
                            << ", the levels hold " << coins << " coins";
}

TEST_F(MainCatalogue, NoTwoLevelsShareALayout) {
    std::map<std::string, std::string> firstWith;  // layout -> the first level laid out so
    ForEachLevel([&](const std::string& name, engine::GameObject& root) {
        auto [first, fresh] = firstWith.emplace(Layout(root.transform()).Text(), name);
        EXPECT_TRUE(fresh) << name << " is laid out as " << first->second << " is";
    });
}

}  // namespace
