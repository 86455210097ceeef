#pragma once

#include <optional>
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
// Every key but "dt" may be left out. A recording made by the game also says what it was made
// against, so that a replay can tell when it no longer plays the same game:
//   "game": {"version": "0.1", "seed": 1, "level": "Alpha 1", "levelHash": "9f0c..."}
struct RecordingHeader {
    std::string gameVersion;
    unsigned long long seed = 0;
    std::string level;      // the first level the run played; empty when none
    std::string levelHash;  // a hash of that level's data
    bool operator==(const RecordingHeader&) const = default;
};

class InputRecording {
  public:
    // Nothing when the recording has no header (or a malformed one).
    static std::optional<RecordingHeader> ReadHeader(const Json& recording);
    // Writes the header into the recording file at `path`; false when it cannot.
    static bool AddHeader(const std::string& path, const RecordingHeader& header);

    static Json ToJson(const std::vector<InputFrame>& frames);
    // Reads frames; faults are reported with `file` and the JSON path, and nothing is returned.
    static std::vector<InputFrame> FromJson(const Json& json, const std::string& file,
                                            std::vector<DataError>& errors);
    static std::vector<InputFrame> Load(const std::string& path, std::vector<DataError>& errors);
};

}  // namespace engine
