#include "engine/audio/AudioComponents.h"

namespace engine {

void RegisterAudioComponents() {}

}  // namespace engine
