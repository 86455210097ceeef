#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace soundgen {

constexpr int SAMPLE_RATE = 44100;

double NoteFrequency(int midiNote);

enum class Wave { Sine, Triangle, SoftSquare };

// One note: a waveform gliding from `frequency` to `endFrequency`, with a linear attack and an
// exponential decay (the time for the level to fall to about a third).
struct Tone {
    double frequency = 440.0;
    double endFrequency = 0.0;  // 0: no glide
    Wave wave = Wave::Sine;
    double attack = 0.005;
    double decay = 0.3;
    double duration = 1.0;
    double gain = 0.5;
    double vibrato = 0.0;  // depth in semitones, at 5.5 Hz
};

// A mono buffer that sounds are mixed into. A looping buffer wraps what runs past its end
// round to the start, so the loop has no seam.
class Buffer {
  public:
    Buffer(double seconds, bool loop);

    void AddTone(double start, const Tone& tone);
    // A struck bell: a few inharmonic partials, the higher ones dying sooner.
    void AddBell(double start, double frequency, double gain, double decay);
    // A held chord that swells in and out.
    void AddPad(double start, double duration, const std::vector<int>& notes, double gain);
    // Noise through a one-pole low-pass (`brightness` 0..1), with a fast attack.
    void AddNoise(double start, double duration, double gain, double decay, double brightness,
                  engine::RandomSource& random);

    // A soft drum: a sine dropping fast from `frequency` to a third of it, with a click on top.
    void AddKick(double start, double frequency, double gain);
    // Repeats of everything so far, `delay` apart, each `feedback` times the one before, mixed
    // in at `wet`: a room around dry synthesised sounds. A loop's repeats wrap round.
    void AddEcho(double delay, double feedback, double wet);

    // Scales to the given peak and fades the last few milliseconds of a one-off sound.
    void Finish(double peak);
    const std::vector<float>& samples() const { return samples_; }

  private:
    void Mix(long index, double value);
    std::vector<float> samples_;
    bool loop_;
};

}  // namespace soundgen
