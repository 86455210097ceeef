/*
 * Holds one process-wide audio state: the current backend, its generation number, and a cache of
 * clips found by name. Start picks a mixer or silent backend and installs it through UseBackend,
 * which raises the generation so that voice numbers from the previous backend can be recognised as
 * stale. Clips carry only a name, path and length, so the cache outlives a change of backend.
 */
#include "engine/audio/Audio.h"

#include <optional>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/detail/ClipFile.h"
#include "engine/audio/detail/MixerAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct AudioState {
    std::unique_ptr<IAudioBackend> backend = std::make_unique<SilentAudioBackend>();
    int generation = 0;
    std::filesystem::path folder = FLICKBOARD_AUDIO_DIR;
    std::map<std::string, AudioClipPtr> clips;
    bool deviceMissing = false;
};

// Built on first use; the state begins with a silent backend, so Backend can be called before
// Start.
AudioState& State() {
    static AudioState state;
    return state;
}

}  // namespace

void Audio::Start(bool headless) {
    State().deviceMissing = false;
    if (headless) {
        UseBackend(std::make_unique<SilentAudioBackend>());
        return;
    }
    std::string problem;
    if (auto mixer = MixerAudioBackend::Open(problem)) {
        UseBackend(std::move(mixer));
    } else {
        Log::Warning("no audio device could be opened (" + problem + "): playing without sound");
        UseBackend(std::make_unique<SilentAudioBackend>());
        State().deviceMissing = true;
    }
}

void Audio::UseBackend(std::unique_ptr<IAudioBackend> backend) {
    AudioState& state = State();
    // The old device closes before a new one opens.
    state.backend.reset();
    // Null is replaced by a silent backend, so Backend always has an object to return after a
    // shutdown.
    state.backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    ++state.generation;
}

bool Audio::DeviceMissing() {
    return State().deviceMissing;
}

IAudioBackend& Audio::Backend() {
    return *State().backend;
}

int Audio::BackendGeneration() {
    return State().generation;
}

void Audio::SetClipFolder(const std::filesystem::path& folder) {
    State().folder = folder;
    // Cached clips point into the previous folder, so the same names must be looked up afresh.
    State().clips.clear();
}

const std::filesystem::path& Audio::ClipFolder() {
    return State().folder;
}

AudioClipPtr Audio::FindClip(const std::string& name, std::string& problem) {
    AudioState& state = State();
    // Only successes are cached; a failed name is searched for again on the next call.
    if (auto it = state.clips.find(name); it != state.clips.end())
        return it->second;
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = state.folder / (name + extension);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            continue;
        // A .wav file that exists but cannot be read ends the search, even if an .ogg of the same
        // name is present.
        std::optional<double> length = ReadClipLength(file, problem);
        if (!length)
            return nullptr;
        auto clip = std::make_shared<const AudioClip>(name, file, *length);
        state.clips[name] = clip;
        return clip;
    }
    problem = "no audio clip named '" + name + "' in " + state.folder.string() +
              " (looked for .wav and .ogg)";
    return nullptr;
}

AudioClipPtr Audio::Clip(const std::string& name) {
    std::string problem;
    AudioClipPtr clip = FindClip(name, problem);
    if (!clip)
        Log::Error(problem);
    return clip;
}

}  // namespace engine
