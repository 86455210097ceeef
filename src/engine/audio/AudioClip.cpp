/*
 * Turns an authored clip name into a shared clip through Audio::FindClip. Null clears the field,
 * while a non-string or a failed lookup is reported to the reader and leaves `out` untouched.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"

namespace engine {

bool FieldCodec<AudioClipPtr>::Read(AudioClipPtr& out, const Json& j, FieldReader& r) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) {
        r.Fail(std::string("expected the name of an audio clip, got ") + JsonKindName(j));
        return false;
    }
    std::string problem;
    AudioClipPtr clip = Audio::FindClip(j.get<std::string>(), problem);
    if (!clip) {
        r.Fail(problem);
        return false;
    }
    out = std::move(clip);
    return true;
}

}  // namespace engine
