// The catalogue the game ships in its main scene: every chapter in order, unlocked by rising
// stars, and every level a board that can be played (a start and at least one end point).
#include <gtest/gtest.h>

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
    for (const Json& chapter : Chapters()) {
        for (const Json& level : chapter["levels"]) {
            std::string name = level["levelTemplate"]["template"].get<std::string>();
            SCOPED_TRACE(name);
            std::vector<engine::DataError> errors;
            auto tmpl = library().Load(name, errors);
            ASSERT_TRUE(tmpl) << engine::JoinErrors(errors);
            engine::GameObject* root = scene().Instantiate(*tmpl);
            ASSERT_NE(root, nullptr);
            int starts = 0, ends = 0, coins = 0;
            for (engine::Transform* leaf : player::Util::GetDeepestChildren(root->transform())) {
                starts += leaf->gameObject().GetComponent<interaction::StartingPoint>() != nullptr;
                ends += leaf->gameObject().GetComponent<interaction::Endpoint>() != nullptr;
                coins += leaf->gameObject().GetComponent<interaction::Coin>() != nullptr;
            }
            EXPECT_EQ(starts, 1);
            EXPECT_GE(ends, 1);
            EXPECT_LE(coins, 5);  // the most coins a level's saved character holds
            scene().DestroyImmediate(*root);
        }
    }
    for (const engine::LogLine& line : engine::Log::Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
