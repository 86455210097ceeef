#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"

namespace engine {

// The game's audio: the backend chosen at start-up and the clips, found by name in the clip
// folder (the sounds made at build time unless another folder is set).
class Audio {
  public:
    // Headless runs play silently; otherwise the audio device is opened, and when there is
    // none the game goes on silently after one warning.
    static void Start(bool headless);
    static void UseBackend(std::unique_ptr<IAudioBackend> backend);
    // Whether the last Start wanted sound and found no device (headless runs want none).
    static bool DeviceMissing();
    static IAudioBackend& Backend();
    // Changes whenever the backend does, so sources know to open their voices again.
    static int BackendGeneration();
    // Stops all sound and releases the device.
    static void Shutdown() { UseBackend(nullptr); }

    static void SetClipFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& ClipFolder();
    // "<name>.wav" or "<name>.ogg" in the clip folder; nothing when absent or unreadable, with
    // the reason in `problem`.
    static AudioClipPtr FindClip(const std::string& name, std::string& problem);
    // FindClip, logging the problem as an error.
    static AudioClipPtr Clip(const std::string& name);
};

}  // namespace engine
