#pragma once

#include <array>
#include <span>

#include "app/CommandLine.h"
#include "engine/data/Json.h"

namespace app {

// One flick as a finger makes it: the direction the carrom is to go, in degrees from the top of
// the screen towards its right, and the length of the pull in the interface's reference pixels
// (a 1080 x 1920 screen), as the flick input measures it.
struct Shot {
    float angle = 0.0f;
    float pull = 0.0f;
    bool operator==(const Shot&) const = default;
};

// What a sequence of flicks achieved, plain data so that it crosses a pipe from a worker.
struct SimulationResult {
    static constexpr int MAX_SHOTS = 8;

    bool loaded = false;  // the level was there to play
    int stars = 0;        // the stars won; 0 when the level was not won
    bool ended = false;   // won or lost: nothing more can be played
    int shotsPlayed = 0;
    float distance = 0;  // from the main carrom at rest to the nearest end point of the most stars
    std::array<int, MAX_SHOTS> waits{};  // idle frames before each flick
    int tail = 0;                        // frames after the last flick until the outcome
    int frames = 0;
};

// Frames a pull takes between the finger going down and lifting, as the scripts write it.
constexpr int DRAG_FRAMES = 8;

// Plays `shots` on a level of the main catalogue, started as `flickboard --level` starts it,
// each flick as soon as the board is at rest and the game takes one. Starts the game's services
// itself: call it in a fresh process (a solver's worker).
SimulationResult SimulateShots(const Options& options, std::span<const Shot> shots);

// The input script that plays `shots` as `result` played them, with the stars it reaches.
engine::Json SolutionScript(const Options& options, std::span<const Shot> shots,
                            const SimulationResult& result);

}  // namespace app
