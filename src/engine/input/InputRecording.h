#pragma once

#include <string>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/input/InputFrame.h"

namespace engine {

// The JSON form of a run's input, one entry per frame:
//   {"frames": [{"dt": 0.0166667,
//                "touches": [{"finger": 0, "event": "down", "position": [270, 480]}],
//                "keys": ["Space"], "keysUp": ["Return"], "mouse": [270, 480], "focus": false,
//                "size": [540, 960], "quit": true}, ...]}
// Every key but "dt" may be left out.
class InputRecording {
  public:
    static Json ToJson(const std::vector<InputFrame>& frames);
    // Reads frames; faults are reported with `file` and the JSON path, and nothing is returned.
    static std::vector<InputFrame> FromJson(const Json& json, const std::string& file,
                                            std::vector<DataError>& errors);
    static std::vector<InputFrame> Load(const std::string& path, std::vector<DataError>& errors);
};

}  // namespace engine
