/*
 * Builds the axes of a grid of first flicks and condenses the stars found on it into a summary.
 * Directions and Pulls supply the two axes, and the caller fills in the stars before Summarise
 * reads them. Summarise scores each top-scoring flick by the runs of good neighbours through it,
 * keeps the one with the largest product, and then measures the windows for one, two and three
 * stars around that single flick. Directions wrap round the circle, while pulls stop at the ends
 * of their list.
 */
#include "app/SurveyGrid.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The run of neighbouring directions (wrapping round the circle) at `pull` that earn at least
// `stars`, through `direction`: its length in flicks.
std::size_t DirectionRun(const SurveyGrid& grid, std::size_t direction, std::size_t pull,
                         int stars) {
    // With 8 directions of which 7, 0 and 1 earn enough, starting at 0 counts 0 and 1 forwards,
    // then 7 backwards, giving 3.
    const std::size_t n = grid.directions.size();
    if (grid.At(direction, pull) < stars)
        return 0;
    std::size_t run = 1;
    for (std::size_t k = 1; k < n && grid.At((direction + k) % n, pull) >= stars; ++k)
        ++run;
    // A full circle has to return here, or the backward walk would count the same directions
    // again.
    if (run == n)
        return n;
    for (std::size_t k = 1; k < n && grid.At((direction + n - k) % n, pull) >= stars; ++k)
        ++run;
    return run;
}

struct PullRun {
    std::size_t low = 0, high = 0;  // the first and last pull of the run
    bool any = false;
    std::size_t length() const { return any ? high - low + 1 : 0; }
};

PullRun PullRunThrough(const SurveyGrid& grid, std::size_t direction, std::size_t pull, int stars) {
    PullRun run;
    if (grid.At(direction, pull) < stars)
        return run;
    run.any = true;
    run.low = run.high = pull;
    while (run.low > 0 && grid.At(direction, run.low - 1) >= stars)
        --run.low;
    while (run.high + 1 < grid.pulls.size() && grid.At(direction, run.high + 1) >= stars)
        ++run.high;
    return run;
}

// The pulls a run stands for, from half-way to the pull below it to half-way to the one above;
// the grid's first and last pulls are its own edges.
double PullSpan(const std::vector<float>& pulls, const PullRun& run) {
    // An empty run has no valid indices, so it must not reach the lookups below. For pulls 10, 20,
    // 30, 40 and a run over 20 and 30, the span is 15 to 35, which is 20.
    if (!run.any)
        return 0;
    double low = run.low == 0 ? pulls.front() : (pulls[run.low - 1] + pulls[run.low]) / 2.0;
    double high =
        run.high + 1 == pulls.size() ? pulls.back() : (pulls[run.high] + pulls[run.high + 1]) / 2.0;
    return high - low;
}

}  // namespace

std::vector<float> SurveyGrid::Directions(float step) {
    // The step is adjusted so that the circle closes evenly: 7 degrees gives 51 directions about
    // 7.06 apart.
    const int count = std::max(1, static_cast<int>(std::lround(360.0 / step)));
    std::vector<float> directions;
    for (int i = 0; i < count; ++i)
        directions.push_back(static_cast<float>(360.0 * i / count));
    return directions;
}

std::vector<float> SurveyGrid::Pulls(float shortest, float longest, float step) {
    std::vector<float> pulls{shortest};
    // Stopping half a step short keeps a stepped pull from crowding the last one: 10 to 45 by 10
    // gives 10, 20, 30, 45.
    for (int i = 1; shortest + static_cast<float>(i) * step < longest - step / 2; ++i)
        pulls.push_back(shortest + static_cast<float>(i) * step);
    if (longest > shortest)
        pulls.push_back(longest);
    return pulls;
}

SurveySummary Summarise(const SurveyGrid& grid) {
    SurveySummary summary;
    const std::size_t nd = grid.directions.size(), np = grid.pulls.size();
    // An empty or half-filled grid yields the default summary, since the maximum, the shares and
    // At all need a full one.
    if (nd == 0 || np == 0 || grid.stars.size() != nd * np)
        return summary;
    summary.bestStars = std::max(0, *std::max_element(grid.stars.begin(), grid.stars.end()));
    summary.won = summary.bestStars > 0;
    if (summary.won) {
        std::size_t widest = 0;
        for (std::size_t d = 0; d < nd; ++d) {
            for (std::size_t p = 0; p < np; ++p) {
                if (grid.At(d, p) != summary.bestStars)
                    continue;
                std::size_t width = DirectionRun(grid, d, p, summary.bestStars) *
                                    PullRunThrough(grid, d, p, summary.bestStars).length();
                // The strict comparison keeps the earliest flick on a tie. A qualifying flick has
                // a product of at least 1, so the first one always replaces the initial 0.
                if (width > widest) {
                    widest = width;
                    summary.bestDirection = d;
                    summary.bestPull = p;
                }
            }
        }
    }
    const double bestPull = grid.pulls[summary.bestPull];
    for (int stars = 1; stars <= 3; ++stars) {
        StarFigures& figures = summary.stars[static_cast<std::size_t>(stars - 1)];
        // Shares are cumulative: a three-star flick also counts towards one and two stars.
        auto earning = std::count_if(grid.stars.begin(), grid.stars.end(),
                                     [stars](int s) { return s >= stars; });
        figures.share = static_cast<double>(earning) / static_cast<double>(grid.stars.size());
        if (summary.bestStars < stars)
            continue;
        // Three neighbouring directions out of 72 make a window of 15 degrees.
        figures.directionWindow = 360.0 *
                                  static_cast<double>(DirectionRun(grid, summary.bestDirection,
                                                                   summary.bestPull, stars)) /
                                  static_cast<double>(nd);
        figures.pullWindow = PullSpan(grid.pulls, PullRunThrough(grid, summary.bestDirection,
                                                                 summary.bestPull, stars)) /
                             bestPull;
    }
    return summary;
}

}  // namespace app
