// The survey's figures from a grid of stars: shares, the best shot and its windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SurveyGrid.h"

namespace {

// A grid of eight directions (45 degrees apart) from rows of digits, one row per pull.
app::SurveyGrid GridOf(const std::vector<float>& pulls, const std::vector<std::string>& rows) {
    app::SurveyGrid grid;
    grid.directions = app::SurveyGrid::Directions(45.0f);
    grid.pulls = pulls;
    grid.stars.resize(grid.directions.size() * pulls.size());
    for (std::size_t p = 0; p < rows.size(); ++p) {
        for (std::size_t d = 0; d < rows[p].size(); ++d)
            grid.stars[d * pulls.size() + p] = rows[p][d] - '0';
    }
    return grid;
}

struct Case {
    const char* name;
    std::vector<float> pulls;
    std::vector<std::string> rows;
    std::size_t bestDirection, bestPull;
    int bestStars;
    // For 1, 2 and 3 stars: share, direction window (degrees), pull window (of the best pull).
    double figures[3][3];
};

const Case CASES[] = {
    {"a peak of three stars on slopes of two and one",
     {100, 200, 300},
     {"00000000", "01232100", "00121000"},
     3,
     1,
     3,
     {{8.0 / 24, 225, 0.75}, {4.0 / 24, 135, 0.75}, {1.0 / 24, 45, 0.5}}},
    {"a run through the start of the circle",
     {100, 200},
     {"30000033", "30000033"},
     0,
     0,
     3,
     {{6.0 / 16, 135, 1.0}, {6.0 / 16, 135, 1.0}, {6.0 / 16, 135, 1.0}}},
    {"the whole circle wins one star, the longest pull only",
     {100, 200, 400},
     {"00000000", "00000000", "11111111"},
     0,
     2,
     1,
     {{8.0 / 24, 360, 0.25}, {0, 0, 0}, {0, 0, 0}}},
    {"of two three-star shots, the one in the wider run",
     {100, 200},
     {"30033000", "00000000"},
     3,
     0,
     3,
     {{3.0 / 16, 90, 0.5}, {3.0 / 16, 90, 0.5}, {3.0 / 16, 90, 0.5}}},
    {"no flick wins",
     {100, 200},
     {"00000000", "00000000"},
     0,
     0,
     0,
     {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
};

TEST(SurveyGrid, FiguresOfHandMadeGrids) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        app::SurveySummary summary = app::Summarise(GridOf(c.pulls, c.rows));
        EXPECT_EQ(summary.won, c.bestStars > 0);
        EXPECT_EQ(summary.bestStars, c.bestStars);
        EXPECT_EQ(summary.bestDirection, c.bestDirection);
        EXPECT_EQ(summary.bestPull, c.bestPull);
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(s + 1);
            EXPECT_NEAR(summary.stars[s].share, c.figures[s][0], 1e-9);
            EXPECT_NEAR(summary.stars[s].directionWindow, c.figures[s][1], 1e-6);
            EXPECT_NEAR(summary.stars[s].pullWindow, c.figures[s][2], 1e-6);
        }
    }
}

TEST(SurveyGrid, DirectionsCoverTheCircleEvenly) {
    EXPECT_EQ(app::SurveyGrid::Directions(1.5f).size(), 240u);
    // A step that does not divide the circle is evened out: 360 / 7 is about 51 steps.
    std::vector<float> odd = app::SurveyGrid::Directions(7.0f);
    ASSERT_EQ(odd.size(), 51u);
    EXPECT_EQ(odd.front(), 0.0f);
    EXPECT_NEAR(odd[1], 360.0 / 51, 1e-4);
    EXPECT_NEAR(odd.back(), 360.0 - 360.0 / 51, 1e-3);
}

TEST(SurveyGrid, PullsRunFromTheShortestToTheLongest) {
    std::vector<float> pulls = app::SurveyGrid::Pulls(22, 800, 32);
    ASSERT_GE(pulls.size(), 3u);
    EXPECT_EQ(pulls.front(), 22.0f);
    EXPECT_EQ(pulls[1], 54.0f);
    EXPECT_EQ(pulls.back(), 800.0f);
    // The last step is not a sliver: at least half a step.
    EXPECT_GE(pulls.back() - pulls[pulls.size() - 2], 16.0f);
    EXPECT_EQ(app::SurveyGrid::Pulls(22, 800, 2000), (std::vector<float>{22, 800}));
}

TEST(SurveyGrid, AMalformedGridHasNoFigures) {
    app::SurveyGrid grid = GridOf({100, 200}, {"33333333", "33333333"});
    grid.stars.pop_back();
    app::SurveySummary summary = app::Summarise(grid);
    EXPECT_FALSE(summary.won);
    EXPECT_EQ(summary.stars[0].share, 0);
}

}  // namespace
