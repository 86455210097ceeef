// The survey of a level: a coarse grid played on the headless game, and the continuation it
// reads from a solution.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RunFolder.h"
#include "app/Survey.h"

namespace {

TEST(Survey, ReadsTheFlicksAfterTheFirstBackFromASolution) {
    app::Options options;
    options.solve.level = *app::ParseLevelId("Beta/3");
    // Three shots but only two expected back: the opening flick belongs to the survey's own grid,
    // so the continuation starts at the second.
    const std::vector<app::Shot> shots{{12.5f, 300}, {200.0f, 95.5f}, {359.0f, 800}};
    app::SimulationResult result;
    result.shotsPlayed = 3;
    engine::Json script = app::SolutionScript(options, shots, result);
    std::string fault;
    // The script holds drags as screen points, so reading an angle and a pull back from them takes
    // the same width and height that the options held when it was written.
    std::optional<std::vector<app::Shot>> read =
        app::SolutionContinuation(script, options.width, options.height, fault);
    ASSERT_TRUE(read) << fault;
    const std::vector<app::Shot>& rest = *read;
    ASSERT_EQ(rest.size(), 2u);
    // The index is shifted by one: rest[0] must match shots[1], angle 200 and pull 95.5. The
    // values went through screen points and back, hence tolerances instead of equality.
    for (std::size_t i = 0; i < rest.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(rest[i].angle, shots[i + 1].angle, 1e-3);
        EXPECT_NEAR(rest[i].pull, shots[i + 1].pull, 1e-2);
    }
}

TEST(Survey, ASolutionThatIsNotOneIsNamedForWhatIsWrong) {
    const struct {
        const char* script;
        const char* fault;
    } cases[] = {
        {R"({"level": "Alpha/1"})", "no \"steps\" list"},
        {R"({"steps": [{"wait": 3}, {"drag": {"from": [1, 2], "to": [3]}}]})",
         "step 2: a drag needs \"from\" and \"to\" as [x, y]"},
        {R"({"steps": [{"drag": {"from": [1, "2"], "to": [3, 4]}}]})",
         "step 1: a drag needs \"from\" and \"to\" as [x, y]"},
    };
    // The step number in a fault counts from 1 and includes waits: in the second script the bad
    // drag follows a wait and is reported as step 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::string fault;
        EXPECT_FALSE(app::SolutionContinuation(engine::Json::parse(c.script), 540, 960, fault));
        EXPECT_EQ(fault, c.fault);
    }
    std::string fault;
    auto one = app::SolutionContinuation(
        engine::Json::parse(R"({"steps": [{"drag": {"from": [1, 2], "to": [3, 4]}}]})"), 540, 960,
        fault);
    // The optional tells failure from success, so an empty list is a valid answer and must not
    // come back as a missing one.
    ASSERT_TRUE(one);
    EXPECT_TRUE(one->empty()) << "a one-move solution has nothing to play on";
}

TEST(Survey, ACoarseGridOfALevelReportsConsistentFigures) {
    RunFolder folder;
    app::Options options;
    options.dataDir = FLICKBOARD_DATA_DIR;
    options.solve.level = *app::ParseLevelId("Alpha/1");
    options.solve.survey = true;
    options.solve.jobs = 4;
    // A full turn of 360 degrees in steps of 30 gives the 12 directions expected in the grid
    // below.
    options.solve.directionsStep = 30;
    options.solve.pullsStep = 200;
    options.solve.outPath = folder / "survey.json";
    options.solve.picturePath = folder / "survey.png";
    ASSERT_EQ(app::RunSurvey(options), 0);

    std::ifstream in(options.solve.outPath);
    engine::Json survey = engine::Json::parse(in);
    ASSERT_EQ(survey.size(), 3u);
    EXPECT_EQ(survey["level"], "Alpha/1");
    EXPECT_EQ(survey["grid"], (engine::Json{{"directions", 12}, {"pulls", 5}}));
    ASSERT_EQ(survey["stars"].size(), 3u);
    // Upper bounds for one star. Each pass replaces them with the figures just read, so two stars
    // are held against one and three against two.
    double share = 1, directionWindow = 360, pullWindow = 10;
    for (const char* stars : {"1", "2", "3"}) {
        SCOPED_TRACE(stars);
        const engine::Json& figures = survey["stars"][stars];
        ASSERT_EQ(figures.size(), 3u);
        // Fewer flicks earn more stars, in narrower windows.
        EXPECT_LE(figures["share"].get<double>(), share);
        EXPECT_LE(figures["directionWindow"].get<double>(), directionWindow);
        EXPECT_LE(figures["pullWindow"].get<double>(), pullWindow);
        share = figures["share"];
        directionWindow = figures["directionWindow"];
        pullWindow = figures["pullWindow"];
        // The best shot earns what any flick earns, and stands inside its own windows.
        if (share > 0) {
            // A window is at least one grid step wide once any shot earns the stars, and the step
            // here is 30 degrees.
            EXPECT_GE(directionWindow, 30.0);
            EXPECT_GT(pullWindow, 0.0);
        } else {
            EXPECT_EQ(directionWindow, 0.0);
        }
    }
    // The loop also accepts figures that are all zero, so this makes sure that the grid found at
    // least one shot worth a star.
    EXPECT_GT(survey["stars"]["1"]["share"].get<double>(), 0.0);
    EXPECT_GT(std::filesystem::file_size(options.solve.picturePath), 0u);
}

TEST(Survey, ALevelNotInTheCatalogueIsRefused) {
    app::Options options;
    options.dataDir = FLICKBOARD_DATA_DIR;
    options.solve.level = *app::ParseLevelId("Alpha/40");
    options.solve.survey = true;
    options.solve.jobs = 1;
    // The refusal is a return value of 2, distinct from the 0 of a finished survey.
    EXPECT_EQ(app::RunSurvey(options), 2);
}

}  // namespace
