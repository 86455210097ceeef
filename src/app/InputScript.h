#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/input/IInputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {
class FieldReader;
class Scene;
}  // namespace engine

namespace app {

// Input written as steps, for headless runs and tests:
//   {"steps": [{"wait": FRAMES},
//              {"drag": {"from": [X, Y], "to": [X, Y], "frames": N}},  // down, N moves, up
//              {"tap": [X, Y]},                                          // down, then up
//              {"press": "Path/Of/Button"},                              // a tap on its centre
//              {"key": "Escape"},                                        // down, then up
//              {"touches": [recorded frames]}]}                          // as --record writes
// A file holding a recording ({"frames": [...]}) plays as one "touches" step. Positions are
// screen pixels from the lower-left corner.
// Steps make their frames as they play, so a wait or a drag costs the same however long it is;
// only recorded frames are held, one for each written in the file.
class InputScript : public engine::IInputSource {
  public:
    // Far beyond any real script (46 hours at 60 frames a second), and within the frame
    // counter's range however many steps add up to it.
    static constexpr int MAX_FRAMES = 10'000'000;

    // Nothing (with the faults, naming the file and JSON path) when the script is malformed.
    static std::unique_ptr<InputScript> Load(const std::string& path, engine::Scene& scene,
                                             std::vector<engine::DataError>& errors);
    static std::unique_ptr<InputScript> FromJson(const engine::Json& json, const std::string& file,
                                                 engine::Scene& scene,
                                                 std::vector<engine::DataError>& errors);

    engine::InputFrame Poll() override;
    // Frames the script lasts.
    int frameCount() const { return frameCount_; }
    // Frames kept in memory: the recorded ones.
    std::size_t heldFrames() const { return heldFrames_; }
    // The time step the next frame asks for, when it was recorded with one.
    std::optional<float> NextDt() const;
    // Whether every press found its button: a script that pressed nothing did not play as
    // written, so the run must not pass for one that did.
    bool allPressesFound() const { return missedPresses_ == 0; }

  private:
    struct Step {
        enum class Kind { Wait, Drag, Tap, Press, Key, Recorded };
        explicit Step(Kind kind) : kind(kind) {}
        Kind kind;
        int frames = 0;                        // how many frames the step lasts
        engine::Vector2 from{0, 0}, to{0, 0};  // a drag's ends; a tap's point is `from`
        std::string path;                      // the button a press taps
        engine::KeyCode key{};                 // the key pressed
        std::vector<engine::InputFrame> recorded;
    };

    explicit InputScript(engine::Scene& scene) : scene_(scene) {}
    // Adds a step lasting `frames` unless that takes the script past MAX_FRAMES (which marks it
    // `full_`: the steps after it are not read); steps of no frames are left out, so that the
    // step playing always has a frame left.
    void Add(Step step, std::int64_t frames, engine::FieldReader& r);
    engine::InputFrame FrameOf(const Step& step, int k);
    engine::InputFrame Resolve(const std::string& path, bool down);

    engine::Scene& scene_;
    std::vector<Step> steps_;
    std::size_t step_ = 0;  // the step playing, and the frame within it
    int frame_ = 0;
    int frameCount_ = 0;
    bool full_ = false;
    std::size_t heldFrames_ = 0;
    engine::Vector2 pressPoint_{0, 0};
    bool pressFound_ = false;
    int missedPresses_ = 0;
};

}  // namespace app
