/*
 * Plays a grid of first flicks, each direction with each pull, and reports the stars they earn.
 * RunSurvey checks that the level loads, takes the follow-up flicks from its stored solution
 * through SolutionContinuation and appends them to each grid flick. A worker pool plays the cells
 * in batches; Summarise condenses their stars, and PrintSummary, SurveyJson and Picture present
 * the same grid and summary. The solution must be read before the simulations start, because it
 * can replace the screen size they play on.
 */
#include "app/Survey.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "app/WorkerPool.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/data/Template.h"
#include "engine/math/Vector.h"
#include "engine/render/PngWriter.h"
#include "engine/ui/Canvas.h"

namespace app {

namespace {

// As the solver plays them: just past the dead zone of 20 up to a full pull.
constexpr float SHORTEST_PULL = 22.0f;
constexpr float LONGEST_PULL = 800.0f;
// The picture's size at most, in pixels: a direction's column and a pull's row at least one.
constexpr int PICTURE_WIDTH = 480;
constexpr int PICTURE_HEIGHT = 240;

std::string SolutionPath(const LevelId& level) {
    return engine::TemplateLibrary::Default().dataDir() + "/solutions/" +
           std::string(engine::EnumName(level.chapter)) + "/" + std::to_string(level.number) +
           ".json";
}

// The file's JSON; discarded when it cannot be read or parsed.
engine::Json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return in ? engine::Json::parse(in, nullptr, false)
              : engine::Json(engine::Json::value_t::discarded);
}

// Stars by colour: none (lighter than a contact sheet's background, so each grid shows its
// edges), one, two, three; the best shot in white.
constexpr std::uint8_t COLOURS[5][3] = {{0x33, 0x40, 0x56},
                                        {0xB0, 0x5A, 0x34},
                                        {0x3F, 0x8F, 0xC9},
                                        {0xFF, 0xC8, 0x3D},
                                        {0xFF, 0xFF, 0xFF}};

// Direction across (0° at the left edge), pull up (the shortest at the bottom).
engine::Bitmap Picture(const SurveyGrid& grid, const SurveySummary& summary) {
    const int nd = static_cast<int>(grid.directions.size()),
              np = static_cast<int>(grid.pulls.size());
    // Integer division makes whole-pixel cells: 36 directions give columns of 13 pixels and an
    // image 468 wide, while 720 directions fall to the minimum of 1 and an image 720 wide. Both
    // axes need at least one value, since their counts are divisors.
    const int cw = std::max(1, PICTURE_WIDTH / nd), ch = std::max(1, PICTURE_HEIGHT / np);
    engine::Bitmap image;
    image.width = nd * cw;
    image.height = np * ch;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto d = static_cast<std::size_t>(x / cw);
            // Image rows run downwards and pulls upwards, so the row is flipped: with 6 pulls in
            // rows of 40 pixels, y = 0 shows pull 5 and y = 239 shows pull 0.
            const auto p = static_cast<std::size_t>(np - 1 - y / ch);
            const bool best = summary.won && d == summary.bestDirection && p == summary.bestPull;
            // Stars index the colour table directly; the clamp keeps them off entry 4, which is
            // reserved for the best cell.
            const int colour = best ? 4 : std::clamp(grid.At(d, p), 0, 3);
            std::uint8_t* pixel = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            for (int c = 0; c < 3; ++c)
                pixel[c] = COLOURS[colour][c];
            pixel[3] = 0xFF;
        }
    }
    return image;
}

void PrintSummary(const std::string& level, const SurveyGrid& grid, const SurveySummary& summary) {
    if (!summary.won) {
        std::printf("%s: no flick of the grid wins\n", level.c_str());
        return;
    }
    std::printf("%s: the best shot, %.2f deg at a pull of %.0f, earns %d star%s\n", level.c_str(),
                grid.directions[summary.bestDirection], grid.pulls[summary.bestPull],
                summary.bestStars, summary.bestStars == 1 ? "" : "s");
    for (int stars = 1; stars <= 3; ++stars) {
        const StarFigures& f = summary.stars[static_cast<std::size_t>(stars - 1)];
        std::printf("%s: %d star%s on %.2f %% of the grid; window %.2f deg, %.1f %% of the pull\n",
                    level.c_str(), stars, stars == 1 ? " " : "s", 100.0 * f.share,
                    f.directionWindow, 100.0 * f.pullWindow);
    }
}

}  // namespace

// Turns the drags of a solution's steps into shots and returns those after the first. Steps
// without a drag are passed over, while a malformed drag rejects the script and is named in
// `fault`, counted from 1 over all steps. An empty result is valid: nothing follows the first
// flick. The global screen size stays changed after the call.
std::optional<std::vector<Shot>> SolutionContinuation(const engine::Json& script, int width,
                                                      int height, std::string& fault) {
    if (!script.is_object() || !script.contains("steps") || !script["steps"].is_array()) {
        fault = "no \"steps\" list";
        return std::nullopt;
    }
    // The solver's drags are the pull times the interface's scale on this screen.
    engine::Screen::width = width;
    engine::Screen::height = height;
    const float scale = engine::Canvas().scaleFactor();
    std::vector<Shot> shots;
    const engine::Json& steps = script["steps"];
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].is_object() || !steps[i].contains("drag"))
            continue;
        const engine::Json& drag = steps[i]["drag"];
        // Yields a pointer into the script, or null unless the end is an array of exactly two
        // numbers, so the conversions to float below meet no other type.
        auto point = [&drag](const char* end) {
            const engine::Json* p = drag.is_object() && drag.contains(end) ? &drag[end] : nullptr;
            return p && p->is_array() && p->size() == 2 && (*p)[0].is_number() &&
                           (*p)[1].is_number()
                       ? p
                       : nullptr;
        };
        const engine::Json *from = point("from"), *to = point("to");
        if (!from || !to) {
            fault =
                "step " + std::to_string(i + 1) + ": a drag needs \"from\" and \"to\" as [x, y]";
            return std::nullopt;
        }
        // The vector runs from the drag's end back to its start, and its angle is measured from +y
        // towards +x. A drag from (300, 100) to (100, 100) gives dx = 200, dy = 0: 90 degrees, and
        // at a scale of 2 a pull of 100.
        const float dx = (*from)[0].get<float>() - (*to)[0].get<float>();
        const float dy = (*from)[1].get<float>() - (*to)[1].get<float>();
        float angle = std::atan2(dx, dy) / engine::math::DEG_TO_RAD;
        // atan2 also gives negative angles; -90 becomes 270, in the grid's terms.
        if (angle < 0)
            angle += 360.0f;
        shots.push_back({angle, std::sqrt(dx * dx + dy * dy) / scale});
    }
    // The grid supplies the first flick, so the solution's own is dropped. Erasing from an empty
    // vector would be undefined, hence the guard.
    if (!shots.empty())
        shots.erase(shots.begin());
    return shots;
}

// Shares and pull windows stay fractions here, where PrintSummary multiplies them by 100: a share
// of 0.25 is printed as 25.00 %.
engine::Json SurveyJson(const std::string& level, const SurveyGrid& grid,
                        const SurveySummary& summary) {
    engine::Json stars = engine::Json::object();
    for (int s = 1; s <= 3; ++s) {
        const StarFigures& f = summary.stars[static_cast<std::size_t>(s - 1)];
        stars[std::to_string(s)] = {{"share", f.share},
                                    {"directionWindow", f.directionWindow},
                                    {"pullWindow", f.pullWindow}};
    }
    return {{"level", level},
            {"grid", {{"directions", grid.directions.size()}, {"pulls", grid.pulls.size()}}},
            {"stars", stars}};
}

int RunSurvey(const Options& options) {
    const std::string level = options.solve.level.Name();
    // Must come before SolutionPath, which builds on the default library's data directory.
    if (!options.dataDir.empty())
        engine::TemplateLibrary::SetDefaultDataDir(options.dataDir);
    Options play = options;
    WorkerPool pool(options.solve.jobs > 0 ? options.solve.jobs
                                           : static_cast<int>(std::thread::hardware_concurrency()));
    {
        WorkerPool one(1);
        std::function<SimulationResult(int)> probe = [&](int) {
            engine::Log::SetEcho(false);
            return SimulateShots(play, {});
        };
        auto played = one.Run<SimulationResult>(1, probe).front();
        if (!played || !played->loaded) {
            std::fprintf(stderr, "%s: no such level in the main catalogue\n", level.c_str());
            return 2;
        }
    }
    // A level of more moves plays on as its solution does; the solution's screen is the one
    // its drags were measured on.
    const std::string solutionPath = SolutionPath(options.solve.level);
    std::vector<Shot> continuation;
    if (!std::filesystem::exists(solutionPath)) {
        std::printf("%s: no solution at %s: first flicks alone\n", level.c_str(),
                    solutionPath.c_str());
    } else {
        const engine::Json solution = ReadJson(solutionPath);
        if (solution.is_object() && solution.contains("size") && solution["size"].is_string()) {
            // A size such as "1280x720" replaces the run's; text that does not start with a number
            // leaves the options' size. The task below captures `play` by reference, so the
            // simulations use the same size that scales the drags here.
            std::sscanf(solution["size"].get<std::string>().c_str(), "%dx%d", &play.width,
                        &play.height);
        }
        // A discarded value stands for an unreadable file as well as bad JSON; the fault set here
        // skips the conversion and ends the survey.
        std::string fault = solution.is_discarded() ? "not valid JSON" : "";
        auto rest = fault.empty() ? SolutionContinuation(solution, play.width, play.height, fault)
                                  : std::nullopt;
        if (!rest) {
            std::fprintf(stderr, "%s: its solution %s cannot be played on: %s\n", level.c_str(),
                         solutionPath.c_str(), fault.c_str());
            return 1;
        }
        continuation = *rest;
    }

    SurveyGrid grid;
    grid.directions = SurveyGrid::Directions(options.solve.directionsStep);
    grid.pulls = SurveyGrid::Pulls(SHORTEST_PULL, LONGEST_PULL, options.solve.pullsStep);
    const int count = static_cast<int>(grid.directions.size() * grid.pulls.size());
    std::printf("%s: %zu directions x %zu pulls, each flick followed by %zu of its solution's\n",
                level.c_str(), grid.directions.size(), grid.pulls.size(), continuation.size());
    // Progress goes to stderr, so without the flush this line could sit in stdout's buffer and
    // appear after it when the output is piped.
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    std::function<SimulationResult(int)> task = [&](int i) {
        engine::Log::SetEcho(false);
        // Cell numbers run through the pulls first: with 10 pulls, cell 23 is direction 2, pull 3.
        // The stars are stored under the same number, so the two orders must stay in step.
        std::vector<Shot> shots{{grid.directions[static_cast<std::size_t>(i) / grid.pulls.size()],
                                 grid.pulls[static_cast<std::size_t>(i) % grid.pulls.size()]}};
        shots.insert(shots.end(), continuation.begin(), continuation.end());
        return SimulateShots(play, shots);
    };
    grid.stars.assign(static_cast<std::size_t>(count), 0);
    // A tenth of the grid at a time, so that a long survey tells how far it has come.
    const int batch = std::max(1, count / 10);
    // The batch is at least 1, or a grid under 10 cells would never advance this loop. Rounding
    // down can add a shorter eleventh batch: 2165 cells make ten of 216 and one of 5.
    for (int first = 0; first < count; first += batch) {
        const int size = std::min(batch, count - first);
        std::function<SimulationResult(int)> part = [&](int i) { return task(first + i); };
        auto results = pool.Run<SimulationResult>(size, part);
        // A flick that brought back no result counts as zero stars, like one that did not win.
        for (int i = 0; i < size; ++i)
            grid.stars[static_cast<std::size_t>(first + i)] =
                results[static_cast<std::size_t>(i)] ? results[static_cast<std::size_t>(i)]->stars
                                                     : 0;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "%s: %d of %d flicks played in %.1f s\n", level.c_str(), first + size,
                     count, seconds);
    }

    const SurveySummary summary = Summarise(grid);
    PrintSummary(level, grid, summary);
    if (!options.solve.outPath.empty()) {
        std::ofstream out(options.solve.outPath);
        out << SurveyJson(level, grid, summary).dump(2) << '\n';
        // Closing writes what is still buffered, so the check below also catches a failure of that
        // last write, besides a file that never opened.
        out.close();
        if (out.fail()) {
            std::fprintf(stderr, "cannot write the survey to %s\n", options.solve.outPath.c_str());
            return 1;
        }
    }
    if (!options.solve.picturePath.empty() &&
        !engine::WritePng(options.solve.picturePath, Picture(grid, summary))) {
        std::fprintf(stderr, "cannot write the survey's picture to %s\n",
                     options.solve.picturePath.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
