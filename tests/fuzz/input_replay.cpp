// Fuzz target: any JSON text is read as an input script (data/solutions, data/demo) and as a
// recording (what --record writes and --replay reads). Faults must come back as errors naming
// where they are, never as a crash, a hang or a sanitizer report. A recording read without a
// fault must write and read back to the same frames, and a script must play as many frames as
// it says it lasts, a recording's frames among them as they were read.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "engine/input/InputRecording.h"

namespace {

using engine::InputFrame;
using engine::InputRecording;
using engine::Json;

// Plays every frame of a script this short; a longer one (a wait can last MAX_FRAMES) is only
// played as far as this, so that an input takes milliseconds.
constexpr int PLAYED_FRAMES = 20'000;

void Check(bool holds) {
    if (!holds)
        std::abort();
}

// The frames as the game writes them to a file and reads them back on a replay.
std::vector<InputFrame> WrittenAndRead(const std::vector<InputFrame>& frames) {
    std::vector<engine::DataError> errors;
    std::optional<Json> json =
        engine::ParseJson("written.json", InputRecording::ToJson(frames).dump(1), errors);
    Check(json.has_value());
    std::vector<InputFrame> read = InputRecording::FromJson(*json, "written.json", errors);
    Check(errors.empty() && read.size() == frames.size());
    return read;
}

void Recording(const Json& json) {
    std::vector<engine::DataError> errors;
    std::vector<InputFrame> frames = InputRecording::FromJson(json, "fuzzed.json", errors);
    if (!errors.empty()) {
        Check(frames.empty());
        return;
    }
    // A frame read without a time step is written with none (0), so the first write may change
    // it; from then on the frames stay as they are.
    const std::vector<InputFrame> once = WrittenAndRead(frames);
    Check(WrittenAndRead(once) == once);
    Check(InputRecording::ToJson(once) == InputRecording::ToJson(frames));
    InputRecording::ReadHeader(json);
}

void Script(const Json& json) {
    engine::Scene scene;
    std::vector<engine::DataError> errors;
    auto script = app::InputScript::FromJson(json, "fuzzed.json", scene, errors);
    if (!script) {
        Check(!errors.empty());
        for (const engine::DataError& error : errors)
            Check(!error.message.empty());
        return;
    }
    Check(errors.empty());
    Check(script->frameCount() >= 0 && script->frameCount() <= app::InputScript::MAX_FRAMES);
    Check(script->heldFrames() <= static_cast<std::size_t>(script->frameCount()));
    // A recording given as a script plays its frames as they were read.
    std::vector<InputFrame> recorded;
    if (json.is_object() && json.contains("frames")) {
        std::vector<engine::DataError> recordingErrors;
        recorded = InputRecording::FromJson(json, "fuzzed.json", recordingErrors);
        Check(recordingErrors.empty() &&
              recorded.size() == static_cast<std::size_t>(script->frameCount()));
    }
    const int played = std::min(script->frameCount(), PLAYED_FRAMES);
    for (int frame = 0; frame < played; ++frame) {
        const std::optional<float> dt = script->NextDt();
        const InputFrame polled = script->Poll();
        if (!recorded.empty()) {
            const InputFrame& expected = recorded[static_cast<std::size_t>(frame)];
            Check(polled == expected && dt == expected.dt);
        }
    }
    // Past its end a script gives nothing more.
    if (played == script->frameCount())
        Check(script->Poll() == InputFrame{} && !script->NextDt());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::Clear();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::DataError> errors;
    std::optional<Json> json = engine::ParseJson("fuzzed.json", text, errors);
    if (!json) {
        Check(errors.size() == 1 && !errors.front().message.empty());
        return 0;
    }
    Check(errors.empty());
    Recording(*json);
    Script(*json);
    return 0;
}
