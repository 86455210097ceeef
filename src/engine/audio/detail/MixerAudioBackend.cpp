/*
 * Plays clips through SDL2_mixer, using mixer channel numbers directly as voice numbers. Open
 * starts the audio subsystem, the library and the device in that order, and the destructor closes
 * them in reverse. Channels are tagged as voices or one-shots when created, so a one-shot never
 * takes a channel that a source owns. Decoded chunks are cached by file path and stay alive until
 * the backend is destroyed.
 */
#include "engine/audio/detail/MixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include "engine/audio/detail/MixerLibrary.h"
#include "engine/audio/detail/QuietStderr.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int VOICE_GROUP = 1;
constexpr int ONE_SHOT_GROUP = 2;
constexpr int INITIAL_ONE_SHOT_CHANNELS = 16;

// Adding a half rounds to the nearest step of the mixer's 0 to 128 scale: 0.3 gives 38.4, then
// 38.9, and so 38.
int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

// Filled on the mixer's own thread, read on the game's.
struct MixerAudioBackend::Meter {
    mutable std::mutex mutex;
    OutputLevels levels;
    double sumOfSquares = 0.0;

    // The mixer calls this with each finished buffer. The lock covers the whole buffer, so a
    // reader never sees a peak from one moment beside a sample count from another.
    static void Measure(void* self, Uint8* stream, int bytes) {
        auto& meter = *static_cast<Meter*>(self);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        // Left and right values count separately, so one stereo frame adds 2.
        const long count = bytes / static_cast<long>(sizeof(std::int16_t));
        std::lock_guard lock(meter.mutex);
        for (long i = 0; i < count; ++i) {
            const int s = samples[i];
            meter.levels.peak = std::max(meter.levels.peak, std::abs(s) / 32768.0f);
            meter.sumOfSquares += (s / 32768.0) * (s / 32768.0);
            meter.levels.clipped += s >= 32767 || s <= -32768;
        }
        meter.levels.samples += count;
        // The running sum of squares is kept apart so that the root can be recomputed over all
        // samples so far; the floor of 1 avoids dividing by zero.
        meter.levels.rms = std::sqrt(meter.sumOfSquares / std::max(1L, meter.levels.samples));
    }
};

namespace {

// Bound before any backend exists (Open fails without it).
const MixerLibrary& Mix() {
    std::string unused;
    return *MixerLibrary::Get(unused);
}

}  // namespace

MixerAudioBackend::MixerAudioBackend() : meter_(std::make_unique<Meter>()) {}

void MixerAudioBackend::MeterOutput(bool on) {
    Mix().SetPostMix(on ? &Meter::Measure : nullptr, on ? meter_.get() : nullptr);
}

MixerAudioBackend::OutputLevels MixerAudioBackend::MeteredOutput() const {
    std::lock_guard lock(meter_->mutex);
    return meter_->levels;
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& problem) {
    // Has to come first, because every later use of Mix() dereferences the library without
    // checking it.
    if (!MixerLibrary::Get(problem))
        return nullptr;
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
        return nullptr;
    }
    Mix().Init(MIX_INIT_OGG);
    if (Mix().OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // The message is copied before the shutdown calls, which undo the steps that had already
        // succeeded.
        problem = Mix_GetError();
        Mix().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    // Dropping the mixer's default channels makes its numbering start at 0 together with
    // channels_, so each channel gets its group as it is added.
    Mix().AllocateChannels(0);
    for (int i = 0; i < INITIAL_ONE_SHOT_CHANNELS; ++i)
        backend->NewChannel(ONE_SHOT_GROUP);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // The callback holds a pointer to the meter, so it is removed before the members are
    // destroyed. Channels then halt before the chunks they play from are freed, and the chunks go
    // before the device closes.
    Mix().SetPostMix(nullptr, nullptr);
    Mix().HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        Mix().FreeChunk(chunk);
    Mix().CloseAudio();
    Mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The channel count only grows, so numbers already handed out stay valid.
int MixerAudioBackend::NewChannel(int group) {
    const int channel = channels_++;
    Mix().AllocateChannels(channels_);
    Mix().GroupChannel(channel, group);
    return channel;
}

Mix_Chunk* MixerAudioBackend::Chunk(const AudioClip& clip) {
    const std::string file = clip.file().string();
    auto it = chunks_.find(file);
    if (it != chunks_.end())
        return it->second;
    Mix_Chunk* chunk = Mix().LoadWAV(file.c_str());
    // A clip that cannot be decoded is reported once and stays silent.
    if (!chunk)
        Log::Error("audio clip " + clip.name() + " cannot be played: " + Mix_GetError());
    // A failed load is stored as null too, which is what keeps later plays from retrying and
    // logging again.
    chunks_[file] = chunk;
    return chunk;
}

VoiceId MixerAudioBackend::OpenVoice() {
    if (freeVoices_.empty())
        return NewChannel(VOICE_GROUP);
    const int channel = freeVoices_.back();
    freeVoices_.pop_back();
    return channel;
}

// The channel is silenced before it goes on the free list, where the next OpenVoice may pick it
// up. A voice must be closed only once, or two owners could receive the same channel.
void MixerAudioBackend::CloseVoice(VoiceId voice) {
    Mix().HaltChannel(voice);
    freeVoices_.push_back(voice);
}

void MixerAudioBackend::Play(VoiceId voice, const AudioClip& clip, float volume, bool loop) {
    // Halting before the lookup means that a clip which cannot be decoded leaves silence, not the
    // previous sound.
    Mix().HaltChannel(voice);
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk)
        return;
    // Set before playback starts, since a reused channel still has its last volume.
    Mix().Volume(voice, MixerVolume(volume));
    Mix().PlayChannel(voice, chunk, loop ? -1 : 0);
}

void MixerAudioBackend::Stop(VoiceId voice) {
    Mix().HaltChannel(voice);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    return Mix().Playing(voice) != 0;
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    Mix().Volume(voice, MixerVolume(volume));
}

void MixerAudioBackend::PlayOneShot(VoiceId /*voice*/, const AudioClip& clip, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk)
        return;
    // A negative result means that every one-shot channel is busy, so the pool grows by one and no
    // playing sound is cut off.
    int channel = Mix().GroupAvailable(ONE_SHOT_GROUP);
    if (channel < 0)
        channel = NewChannel(ONE_SHOT_GROUP);
    Mix().Volume(channel, MixerVolume(volume));
    Mix().PlayChannel(channel, chunk, 0);
}

int MixerAudioBackend::PlayingChannels() const {
    return Mix().Playing(-1);
}

}  // namespace engine
