/*
 * Reports wins and losses straight to the game manager, with only the page and audio services
 * built and no level, and reads the pages shown to tell which reports got through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/game_flow/GameManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/screens/PageManager.h"
#include "support/SceneFixture.h"

namespace {

using controller::GameManager;
using testing::ElementsAre;

class Outcomes : public testing_support::SceneFixture {
protected:
    Outcomes() {
        auto result = Build(R"({"name": "Services", "components": [{"type": "PageManager"}, {"type": "AudioManager"}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        pages = gui::PageManager::Instance();
    }
    gui::PageManager* pages = nullptr;
};

TEST_F(Outcomes, OnlyTheFirstOutcomeOfAnAttemptPasses) {
    GameManager::WinEvent();
    GameManager::LoseEvent();
    GameManager::WinEvent();
    EXPECT_THAT(pages->shown, ElementsAre(Page::Win));
    EXPECT_EQ(GameManager::outcome, GameManager::Outcome::Won);
    // A retry opens the next attempt.
    controller::GameStateManager::isEnded = false;
    // The outcome still reads Won here, since only isEnded was cleared: that flag is what bars a
    // second result. The list of shown pages keeps growing across attempts, so Win stays in front.
    GameManager::LoseEvent();
    EXPECT_THAT(pages->shown, ElementsAre(Page::Win, Page::Lose));
}

}  // namespace
