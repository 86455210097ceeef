/*
 * Writes the frames as indented JSON and tests the stream once, after writing, which catches a
 * failed open as well.
 */
#include "engine/input/InputRecorder.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/input/InputRecording.h"

namespace engine {

bool InputRecorder::Save(const std::string& path) const {
    std::ofstream out(path);
    out << InputRecording::ToJson(frames_).dump(1) << '\n';
    if (!out) {
        Log::Error("cannot write the input recording to " + path);
        return false;
    }
    return true;
}

}  // namespace engine
