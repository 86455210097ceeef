#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/input/IInputSource.h"

namespace engine {
class Scene;
}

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
class InputScript : public engine::IInputSource {
  public:
    // Nothing (with the faults, naming the file and JSON path) when the script is malformed.
    static std::unique_ptr<InputScript> Load(const std::string& path, engine::Scene& scene,
                                             std::vector<engine::DataError>& errors);
    static std::unique_ptr<InputScript> FromJson(const engine::Json& json, const std::string& file,
                                                 engine::Scene& scene,
                                                 std::vector<engine::DataError>& errors);

    engine::InputFrame Poll() override;
    // Frames the script lasts.
    int frameCount() const { return static_cast<int>(entries_.size()); }
    // The time step the next frame asks for, when it was recorded with one.
    std::optional<float> NextDt() const;

  private:
    struct Press {
        std::string path;
        bool down;  // the press's first frame puts the finger down, its second lifts it
    };
    using Entry = std::variant<engine::InputFrame, Press>;

    explicit InputScript(engine::Scene& scene) : scene_(scene) {}
    engine::InputFrame Resolve(const Press& press);

    engine::Scene& scene_;
    std::deque<Entry> entries_;
    engine::Vector2 pressPoint_{0, 0};
    bool pressFound_ = false;
};

}  // namespace app
