// The last three attempts at a level drawn faintly on the board, unless switched off.
#include <gtest/gtest.h>

#include "MainLevelFixture.h"
#include "engine/render/LineRenderer.h"
#include "game/diagnostics/GhostTrails.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/progress/SettingsManager.h"

namespace {

using controller::GhostTrails;

class Ghosts : public MainLevelFixture {
  protected:
    void SetUp() override {
        Start("Alpha/1");
        trails = scene().Find("GhostTrails")->GetComponent<GhostTrails>();
    }
    // One attempt: a flick, the board left to rest, then the level started again as the pages'
    // restart buttons do.
    void Attempt(float angle) {
        Flick(angle, 150, 300);
        controller::GameManager::gameLoader->Restart();
        Step(30);  // the next carrom spawns and settles
    }
    // The trails drawn now: their lines' end points.
    std::vector<engine::Vector3> Drawn() {
        std::vector<engine::Vector3> ends;
        for (auto* line : trails->gameObject().GetComponentsInChildren<engine::LineRenderer>())
            ends.push_back(line->positions.back());
        return ends;
    }

    GhostTrails* trails = nullptr;
};

TEST_F(Ghosts, TheLastThreeAttemptsAreKeptAndDrawnOlderOnesFainter) {
    EXPECT_TRUE(Drawn().empty());
    Attempt(-30);
    Attempt(-10);
    const auto& kept = trails->AttemptsOf("Alpha 1");
    ASSERT_EQ(kept.size(), 2u);
    GhostTrails::Attempt second = kept.back();
    Attempt(10);
    Attempt(30);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept.front(), second);  // the first attempt is the one that went
    // Each set off further right than the one before (before any bounce).
    auto heading = [](const GhostTrails::Attempt& a) { return a.front()[3].x - a.front()[0].x; };
    EXPECT_LT(heading(kept[0]), heading(kept[1]));
    EXPECT_LT(heading(kept[1]), heading(kept[2]));
    for (const auto& attempt : kept) {
        ASSERT_FALSE(attempt.empty());
        EXPECT_GT(attempt.front().size(), 10u);  // a path, sampled as the carrom went
    }
    auto lines = trails->gameObject().GetComponentsInChildren<engine::LineRenderer>();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_LT(lines.front()->startColor.a, lines.back()->startColor.a);
    EXPECT_FLOAT_EQ(lines.back()->startColor.a, trails->color.a);
}

TEST_F(Ghosts, AnAttemptEndsWithItsOutcome) {
    Flick(-10, 40, 60);  // a short pull: the carrom rests short of every end point
    EXPECT_TRUE(trails->AttemptsOf("Alpha 1").empty());
    controller::GameManager::LoseEvent();  // as the exhausted queue would
    Step(2);
    ASSERT_EQ(trails->AttemptsOf("Alpha 1").size(), 1u);
    EXPECT_EQ(Drawn().size(), 1u);
    // Starting again after the outcome adds no second attempt of it.
    controller::GameManager::gameLoader->Restart();
    Step(2);
    EXPECT_EQ(trails->AttemptsOf("Alpha 1").size(), 1u);
}

TEST_F(Ghosts, TheSettingsSwitchTurnsThemOffAndOn) {
    Attempt(0);
    ASSERT_EQ(Drawn().size(), 1u);
    controller::SettingsManager::Instance()->SetGhostTrails(false);
    Step(2);
    EXPECT_TRUE(Drawn().empty());
    Attempt(20);  // still kept while off
    controller::SettingsManager::Instance()->SetGhostTrails(true);
    Step(2);
    EXPECT_EQ(Drawn().size(), 2u);
}

}  // namespace
