#pragma once

#include <array>
#include <vector>

namespace app {

// A grid of first flicks and the stars each earned: every direction around the circle at an
// even step, and pulls from the shortest to the longest. Plain numbers, no game: the survey
// fills it and these figures read it.
struct SurveyGrid {
    std::vector<float> directions;  // degrees, evenly spaced over the whole circle
    std::vector<float> pulls;       // reference pixels, rising
    std::vector<int> stars;  // directions.size() x pulls.size(), a direction's pulls together

    // The directions every `step` degrees from 0 (evened out to a whole number round the
    // circle), and the pulls every `step` pixels from `shortest`, `longest` always the last.
    static std::vector<float> Directions(float step);
    static std::vector<float> Pulls(float shortest, float longest, float step);

    int At(std::size_t direction, std::size_t pull) const {
        return stars[direction * pulls.size() + pull];
    }
};

// What the grid says of one star count: the share of its flicks that earn at least that many,
// and around the best shot the widest run of neighbours that still earn it, across directions
// (degrees: a flick stands for one step of the circle) and across pulls (from half-way to the
// pull below to half-way to the one above, as a fraction of the best shot's pull).
struct StarFigures {
    double share = 0;
    double directionWindow = 0;
    double pullWindow = 0;
};

struct SurveySummary {
    bool won = false;  // some flick of the grid earned a star
    std::size_t bestDirection = 0, bestPull = 0;
    int bestStars = 0;
    std::array<StarFigures, 3> stars{};  // for at least 1, 2 and 3 stars
};

// The best shot is the flick of the most stars whose own window is widest (the product of its
// runs of direction and of pull, in grid steps); the first in grid order breaks a tie.
SurveySummary Summarise(const SurveyGrid& grid);

}  // namespace app
