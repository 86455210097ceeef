/*
 * Makes sound by adding waveforms into a buffer of samples. The Add methods turn seconds into
 * sample positions and sum their layer through Mix, which decides what happens beyond the buffer's
 * end; bells and kicks are built from AddTone. Sums may go beyond 1 while layers pile up, so
 * Finish belongs at the end, where it scales the whole buffer to a chosen peak. AddEcho works on
 * what is there when it is called, so layers added later stay dry.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr double TAU = 6.283185307179586;

// Phase counts cycles, not radians, and each wave stays within -1..1. The arcsine straightens the
// sine into a triangle, and dividing by tanh(3) brings the rounded square's peak back to 1.
double Oscillator(Wave wave, double phase) {
    const double s = std::sin(TAU * phase);
    switch (wave) {
        case Wave::Sine:
            return s;
        case Wave::Triangle:
            return 2.0 / 3.14159265358979 * std::asin(s);
        case Wave::SoftSquare:
            return std::tanh(3.0 * s) / std::tanh(3.0);
    }
    return s;
}

// The decay runs from the very start, under the linear attack, and is the time to fall to 1/e,
// about 37%.
double Envelope(double t, double attack, double decay) {
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    return rise * std::exp(-t / decay);
}

}  // namespace

double NoteFrequency(int midiNote) {
    // Note 69 is 440 Hz and twelve semitones double it: note 60 gives 261.6 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

Buffer::Buffer(double seconds, bool loop)
    : samples_(static_cast<std::size_t>(seconds * SAMPLE_RATE), 0.0f), loop_(loop) {}

void Buffer::Mix(long index, double value) {
    const long size = static_cast<long>(samples_.size());
    // In a loop of 100 samples index 130 lands on 30; without looping it would be dropped.
    if (loop_)
        index %= size;
    if (index >= 0 && index < size)
        samples_[static_cast<std::size_t>(index)] += static_cast<float>(value);
}

void Buffer::AddTone(double start, const Tone& tone) {
    const long first = std::lround(start * SAMPLE_RATE);
    const long count = std::lround(tone.duration * SAMPLE_RATE);
    const double end = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double progress = static_cast<double>(i) / count;
        // The glide moves by equal ratios, as the ear hears pitch: from 150 to 55 Hz the midpoint
        // is about 91 Hz, not 102.5.
        double frequency = tone.frequency * std::pow(end / tone.frequency, progress);
        if (tone.vibrato > 0)
            frequency *= std::pow(2.0, tone.vibrato / 12.0 * std::sin(TAU * 5.5 * t));
        // Summing the phase step by step keeps the wave continuous while the frequency changes;
        // frequency times t would jump.
        phase += frequency / SAMPLE_RATE;
        // A short release at the end so nothing clicks.
        const double tail = std::min(1.0, static_cast<double>(count - i) / (0.01 * SAMPLE_RATE));
        Mix(first + i,
            tone.gain * tail * Envelope(t, tone.attack, tone.decay) * Oscillator(tone.wave, phase));
    }
}

void Buffer::AddBell(double start, double frequency, double gain, double decay) {
    struct Partial {
        double ratio, level, decayScale;
    };
    // The upper partials are softer, die sooner and lie slightly off whole multiples, which gives
    // the metallic ring.
    static constexpr Partial PARTIALS[] = {
        {1.0, 1.0, 1.0}, {2.0, 0.45, 0.6}, {3.01, 0.2, 0.4}, {4.17, 0.12, 0.25}};
    for (const Partial& p : PARTIALS) {
        Tone tone;
        tone.frequency = frequency * p.ratio;
        tone.attack = 0.002;
        tone.decay = decay * p.decayScale;
        // After five decay times the level is below 1%, so stopping there is hardly heard.
        tone.duration = std::min(decay * 5.0, 6.0);
        tone.gain = gain * p.level;
        AddTone(start, tone);
    }
}

void Buffer::AddPad(double start, double duration, const std::vector<int>& notes, double gain) {
    const long first = std::lround(start * SAMPLE_RATE);
    const long count = std::lround(duration * SAMPLE_RATE);
    // At most a third of the duration, so rise and fall never overlap and the level always reaches
    // 1.
    const double swell = std::min(1.5, duration / 3.0);
    for (int note : notes) {
        // Two sines 12 cents apart beat slowly against each other, which keeps the pad from
        // sounding static.
        for (double detune : {-0.06, 0.06}) {
            const double frequency = NoteFrequency(note) * std::pow(2.0, detune / 12.0);
            for (long i = 0; i < count; ++i) {
                const double t = static_cast<double>(i) / SAMPLE_RATE;
                const double level = std::min({1.0, t / swell, (duration - t) / swell});
                Mix(first + i, gain / notes.size() * level * std::sin(TAU * frequency * t));
            }
        }
    }
}

void Buffer::AddNoise(double start, double duration, double gain, double decay, double brightness,
                      engine::RandomSource& random) {
    const long first = std::lround(start * SAMPLE_RATE);
    const long count = std::lround(duration * SAMPLE_RATE);
    double filtered = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        // A one-pole low-pass filter: brightness 1 passes the noise unchanged, and small values
        // keep mainly the low part.
        filtered += brightness * (random.Range(-1.0f, 1.0f) - filtered);
        Mix(first + i, gain * Envelope(t, 0.001, decay) * filtered);
    }
}

void Buffer::AddKick(double start, double frequency, double gain) {
    AddTone(start, {.frequency = frequency,
                    .endFrequency = frequency / 3.0,
                    .attack = 0.001,
                    .decay = 0.09,
                    .duration = 0.35,
                    .gain = gain});
    // A 20 ms burst three octaves up adds the beater's click to the falling thump.
    AddTone(start, {.frequency = frequency * 8.0,
                    .attack = 0.0005,
                    .decay = 0.004,
                    .duration = 0.02,
                    .gain = gain * 0.25});
}

void Buffer::AddEcho(double delay, double feedback, double wet) {
    const long size = static_cast<long>(samples_.size());
    const long step = std::lround(delay * SAMPLE_RATE);
    if (step <= 0 || size == 0)
        return;
    // Repeats are read from a copy, or they would pick up echoes already mixed in.
    const std::vector<float> dry = samples_;
    // With wet 0.3 and feedback 0.35 the repeats have levels 0.3, 0.105, 0.037 and so on.
    double level = wet;
    // Six repeats: the last is below hearing for any feedback we use.
    for (int repeat = 1; repeat <= 6; ++repeat, level *= feedback) {
        for (long i = 0; i < size; ++i)
            Mix(i + repeat * step, level * dry[static_cast<std::size_t>(i)]);
    }
}

void Buffer::Finish(double peak) {
    float loudest = 0.0f;
    for (float s : samples_)
        loudest = std::max(loudest, std::fabs(s));
    const double scale = loudest > 0 ? peak / loudest : 1.0;
    // The last 5 ms fade out to avoid a click. A loop is left alone, since a fade would leave a
    // dip at the seam.
    const std::size_t fade = loop_ ? 0 : std::min<std::size_t>(samples_.size(), SAMPLE_RATE / 200);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const std::size_t left = samples_.size() - i;
        const double tail = left < fade ? static_cast<double>(left) / fade : 1.0;
        samples_[i] = static_cast<float>(samples_[i] * scale * tail);
    }
}

}  // namespace soundgen
