#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/CommandLine.h"
#include "engine/data/Json.h"

namespace engine {
class Scene;
class ScriptedInputSource;
}  // namespace engine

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
    bool operator==(const SimulationResult&) const = default;
};

// Frames a pull takes between the finger going down and lifting, as the scripts write it.
constexpr int DRAG_FRAMES = 8;

class GameServices;
class AdSession;

// A level of the main catalogue started as `flickboard --level` starts it and played flick by
// flick, each as soon as the board is at rest and the game takes one. It starts the game's
// services itself: make it in a fresh process (a solver's worker). A copy of the process made
// by fork goes on from where it stood, as the original would have.
class LevelSimulation {
  public:
    explicit LevelSimulation(const Options& options);
    ~LevelSimulation();
    LevelSimulation(const LevelSimulation&) = delete;
    LevelSimulation& operator=(const LevelSimulation&) = delete;

    // Plays the flicks of `shots` from the first not yet played, and then the frames up to the
    // next moment the board takes a flick (or the level's end).
    void Play(std::span<const Shot> shots);
    // What the flicks played so far achieved.
    SimulationResult Result();

  private:
    // Plays frames until the game takes a flick (true) or nothing more can be played.
    bool WaitForShot();
    void Shoot(const Shot& shot);

    Options options_;
    std::unique_ptr<GameServices> services_;
    std::unique_ptr<AdSession> ads_;
    std::unique_ptr<engine::Scene> scene_;
    engine::ScriptedInputSource* feed_ = nullptr;
    SimulationResult result_;
    bool over_ = false;   // nothing more can be played
    bool ready_ = false;  // the game takes a flick now
    int idle_ = 0;        // empty frames since the last flick's finger lifted
    int dragging_ = 0;    // frames of the current flick still queued
    std::size_t next_ = 0;
    int sinceShot_ = 0;
};

// Plays `shots` on a level, as a LevelSimulation made for it. Call it in a fresh process.
SimulationResult SimulateShots(const Options& options, std::span<const Shot> shots);

// Plays every list of `lists`, each with the result SimulateShots gives it in a fresh process,
// `jobs` at a time. Lists that differ only in their last flick share the play up to it: it is
// played once, and each list goes on from there in a copy of that process. A list whose process
// dies gives nothing.
std::vector<std::optional<SimulationResult>> SimulateAll(
    const Options& options, const std::vector<std::vector<Shot>>& lists, int jobs);

// The input script that plays `shots` as `result` played them, with the stars it reaches.
engine::Json SolutionScript(const Options& options, std::span<const Shot> shots,
                            const SimulationResult& result);

}  // namespace app
