/*
 * Synthesizes the game's sound effects and two looping music pieces from code, without any
 * recorded samples. MakeSound() looks a name up in a table of recipes, runs the recipe and
 * finishes the buffer it returns. A recipe creates a Buffer of fixed length in seconds, layers
 * tones, bells, pads and noise into it at given start times, and in many cases adds an echo last
 * so that it covers all the layers. Noise draws on generators with fixed seeds, so a recipe does
 * not vary from run to run. Title() and Game() share Loop() for the accompaniment and supply only
 * chords and a tune.
 */
#include "Sounds.h"

#include <cstdint>
#include <functional>
#include <map>

namespace soundgen {

namespace {

// Notes by MIDI number: 60 is middle C.
enum Note : int { C4 = 60, D4 = 62, E4 = 64, G4 = 67, A4 = 69, C5 = 72, E5 = 76, G5 = 79 };

// Bells over a soft sine an octave below the first, with a glint of bright noise and a room.
Buffer Chimes(const std::vector<int>& notes, double spacing, double length, int seed) {
    // The list must not be empty, because the sine below is tuned from notes[0]. Bells start
    // `spacing` seconds apart: three notes at 0.06 start at 0, 0.06 and 0.12. The first one is the
    // strongest.
    Buffer b(length, false);
    engine::RandomSource random(seed);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        b.AddBell(i * spacing, NoteFrequency(notes[i]), i == 0 ? 0.5 : 0.35, 0.45);
    }
    // Twelve semitones make an octave, so a first note of 84 puts this sine at 72. It stops at 80
    // percent of the length, 0.96 s of 1.2, inside the buffer.
    b.AddTone(0.0, {.frequency = NoteFrequency(notes[0] - 12),
                    .attack = 0.01,
                    .decay = 0.35,
                    .duration = length * 0.8,
                    .gain = 0.25});
    b.AddNoise(0.0, 0.25, 0.05, 0.08, 0.95, random);
    b.AddEcho(0.11, 0.35, 0.3);
    return b;
}

Buffer Win() {
    // The bells climb a C major chord 0.12 s apart. The pad and the bass wait until 0.36 s, the
    // moment the fourth and highest bell sounds, and the pad ends at 2.36 s, just within the 2.4 s
    // buffer.
    Buffer b(2.4, false);
    const int arpeggio[] = {C5, E5, G5, C5 + 12};
    for (int i = 0; i < 4; ++i)
        b.AddBell(i * 0.12, NoteFrequency(arpeggio[i]), 0.4, 0.6);
    b.AddPad(0.36, 2.0, {C4, E4, G4, C5}, 0.35);
    b.AddTone(0.36, {.frequency = NoteFrequency(C4 - 12),
                     .wave = Wave::Triangle,
                     .attack = 0.02,
                     .decay = 0.8,
                     .duration = 1.9,
                     .gain = 0.3});
    b.AddEcho(0.14, 0.3, 0.25);
    return b;
}

Buffer Lose() {
    Buffer b(1.7, false);
    // G4, three semitones above C4, then C4: a minor chord falling to its root. The notes start
    // 0.32 s apart and the first two last 0.4 s, so each runs 0.08 s into the next. The last is
    // held for 1.0 s, to 1.64 s of the 1.7, and is the only one with vibrato.
    const int notes[] = {G4, G4 - 4, C4};
    for (int i = 0; i < 3; ++i) {
        b.AddTone(i * 0.32, {.frequency = NoteFrequency(notes[i]),
                             .wave = Wave::Triangle,
                             .attack = 0.02,
                             .decay = 0.45,
                             .duration = i == 2 ? 1.0 : 0.4,
                             .gain = 0.5,
                             .vibrato = i == 2 ? 0.15 : 0.0});
        // An octave below, so the fall sounds heavy rather than thin.
        b.AddTone(i * 0.32, {.frequency = NoteFrequency(notes[i] - 12),
                             .attack = 0.02,
                             .decay = 0.4,
                             .duration = i == 2 ? 1.0 : 0.4,
                             .gain = 0.3});
    }
    b.AddEcho(0.16, 0.3, 0.2);
    return b;
}

Buffer Click() {
    Buffer b(0.06, false);
    engine::RandomSource random(5);
    b.AddNoise(0.0, 0.03, 0.5, 0.006, 0.6, random);
    b.AddTone(0.0,
              {.frequency = 1800, .attack = 0.001, .decay = 0.01, .duration = 0.05, .gain = 0.5});
    return b;
}

Buffer Toggle() {
    Buffer b(0.16, false);
    // Two short tones, the second higher by 3 to 2, a fifth. It starts at 0.06 s, 0.01 s before
    // the first ends, so there is no gap between them.
    b.AddTone(0.0,
              {.frequency = 660, .attack = 0.002, .decay = 0.04, .duration = 0.07, .gain = 0.5});
    b.AddTone(0.06,
              {.frequency = 990, .attack = 0.002, .decay = 0.05, .duration = 0.09, .gain = 0.5});
    return b;
}

Buffer Hit() {
    Buffer b(0.32, false);
    engine::RandomSource random(7);
    // The thud is a tone gliding from 150 down to 55 Hz.
    b.AddTone(0.0, {.frequency = 150,
                    .endFrequency = 55,
                    .attack = 0.002,
                    .decay = 0.08,
                    .duration = 0.3,
                    .gain = 0.9});
    b.AddNoise(0.0, 0.12, 0.5, 0.03, 0.08, random);
    // The rim's knock: two short partials over the thud, and a tick of contact.
    for (double partial : {310.0, 470.0}) {
        b.AddTone(
            0.0,
            {.frequency = partial, .attack = 0.001, .decay = 0.025, .duration = 0.12, .gain = 0.3});
    }
    b.AddNoise(0.0, 0.01, 0.4, 0.002, 0.9, random);
    return b;
}

Buffer GetCoin() {
    Buffer b(0.8, false);
    // Two notes, five semitones apart, each a soft square doubled by a bell. The first tone lasts
    // exactly the 0.08 s until the second begins, and the second rings on to 0.68 s.
    b.AddTone(0.0, {.frequency = NoteFrequency(83),
                    .wave = Wave::SoftSquare,
                    .attack = 0.002,
                    .decay = 0.05,
                    .duration = 0.08,
                    .gain = 0.25});
    b.AddBell(0.0, NoteFrequency(83), 0.3, 0.12);
    b.AddTone(0.08, {.frequency = NoteFrequency(88),
                     .wave = Wave::SoftSquare,
                     .attack = 0.002,
                     .decay = 0.18,
                     .duration = 0.6,
                     .gain = 0.25});
    b.AddBell(0.08, NoteFrequency(88), 0.35, 0.3);
    b.AddEcho(0.09, 0.3, 0.25);
    return b;
}

Buffer GetKey() {
    Buffer b(1.1, false);
    engine::RandomSource random(9);
    // A major chord climbing to the octave of its first note: steps of 4, 3 and 5 semitones, 0.07
    // s apart, so the last bell enters at 0.21 s.
    const int notes[] = {81, 85, 88, 93};
    for (int i = 0; i < 4; ++i)
        b.AddBell(i * 0.07, NoteFrequency(notes[i]), 0.35, 0.35);
    b.AddNoise(0.05, 0.9, 0.06, 0.3, 0.9, random);
    b.AddEcho(0.1, 0.35, 0.3);
    return b;
}

Buffer Dead() {
    Buffer b(0.85, false);
    engine::RandomSource random(11);
    // One long slide from 520 to 90 Hz carries the sound; the vibrato makes it waver as it falls.
    b.AddTone(0.0, {.frequency = 520,
                    .endFrequency = 90,
                    .wave = Wave::SoftSquare,
                    .attack = 0.01,
                    .decay = 0.45,
                    .duration = 0.8,
                    .gain = 0.4,
                    .vibrato = 0.5});
    b.AddNoise(0.0, 0.4, 0.2, 0.12, 0.1, random);
    return b;
}

Buffer BreakWall() {
    Buffer b(0.75, false);
    engine::RandomSource random(13);
    b.AddNoise(0.0, 0.08, 1.0, 0.018, 0.9, random);  // the crack
    b.AddTone(0.0, {.frequency = 95,
                    .endFrequency = 40,
                    .attack = 0.001,
                    .decay = 0.1,
                    .duration = 0.35,
                    .gain = 0.8});
    // Nine short bursts at random moments between 0.02 and 0.3 s, each with its own random third
    // argument. The fixed seed keeps the scatter the same on every run, so a changed seed means a
    // different break.
    for (int i = 0; i < 9; ++i) {  // splinters
        b.AddNoise(random.Range(0.02f, 0.3f), 0.02, random.Range(0.15f, 0.45f), 0.006, 0.7, random);
    }
    b.AddNoise(0.04, 0.7, 0.35, 0.16, 0.12, random);  // rubble settling
    return b;
}

// The flick: the snap of a finger on the disc's rim, then the short rush of the disc leaving.
Buffer Flick() {
    Buffer b(0.3, false);
    engine::RandomSource random(15);
    b.AddNoise(0.0, 0.012, 0.7, 0.003, 0.85, random);  // the snap
    b.AddTone(0.0, {.frequency = 900,
                    .endFrequency = 520,
                    .attack = 0.001,
                    .decay = 0.018,
                    .duration = 0.05,
                    .gain = 0.45});
    b.AddNoise(0.01, 0.22, 0.35, 0.07, 0.35, random);  // the rush
    // A lower glide under the rush, starting 5 ms in so that the snap comes first.
    b.AddTone(0.005, {.frequency = 240,
                      .endFrequency = 140,
                      .attack = 0.004,
                      .decay = 0.06,
                      .duration = 0.16,
                      .gain = 0.3});
    return b;
}

// One bar of harmony as MIDI numbers. The chord's length is up to the piece: Game() indexes the
// first three notes, so its bars need at least that many.
struct Bar {
    int bass;
    std::vector<int> chord;
};

// A looping piece: one chord per bar with a pad and a bass note, and a tune on top.
Buffer Loop(
    double bpm, const std::vector<Bar>& bars,
    const std::function<void(Buffer&, double barStart, double beat, const Bar&, int)>& tune) {
    // Seconds per beat: 60 / 84 = 0.714 at Title's tempo. Bars have four beats, so its 8 bars last
    // 32 * 0.714, about 22.9 s.
    const double beat = 60.0 / bpm;
    Buffer b(bars.size() * 4 * beat, true);
    // The tempo doubles as the seed, cut to a whole number, so changing the bpm can also change
    // the noise.
    engine::RandomSource random(static_cast<std::uint64_t>(bpm));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double start = i * 4 * beat;
        // The pad lasts 0.6 s longer than its bar, so neighbouring chords overlap instead of
        // leaving a gap.
        b.AddPad(start, 4 * beat + 0.6, bars[i].chord, 0.3);
        // Bass and kick fall on the first and third beats. Each bass note lasts two beats, so the
        // pair fills the bar.
        for (double at : {0.0, 2.0}) {
            b.AddTone(start + at * beat, {.frequency = NoteFrequency(bars[i].bass),
                                          .attack = 0.01,
                                          .decay = 0.6,
                                          .duration = 2 * beat,
                                          .gain = 0.35});
            // A triangle an octave up gives the bass a body on small speakers.
            b.AddTone(start + at * beat, {.frequency = NoteFrequency(bars[i].bass + 12),
                                          .wave = Wave::Triangle,
                                          .attack = 0.01,
                                          .decay = 0.35,
                                          .duration = 2 * beat,
                                          .gain = 0.12});
            b.AddKick(start + at * beat, 110.0, 0.3);
        }
        // Odd eighths only, which puts the ticks halfway between the beats: at 0.5, 1.5, 2.5 and
        // 3.5 beats into the bar.
        for (int eighth = 1; eighth < 8; eighth += 2)
            b.AddNoise(start + eighth * beat / 2, 0.05, 0.05, 0.012, 0.95, random);
        // The tune writes into the same buffer and runs before the echo below, so the echo covers
        // it too. It gets the bar's start and the beat in seconds.
        tune(b, start, beat, bars[i], static_cast<int>(i));
    }
    // Taken from the beat rather than fixed, so the echo keeps its place in the rhythm when the
    // tempo changes: 0.625 at 72 bpm.
    b.AddEcho(beat * 0.75, 0.3, 0.18);
    return b;
}

Buffer Title() {
    const std::vector<Bar> bars = {{36, {C4, E4, G4, 71}}, {33, {57, C4, E4, G4}},
                                   {41, {53, 57, C4, E4}}, {43, {55, 59, D4, G4}},
                                   {36, {C4, E4, G4, 71}}, {33, {57, C4, E4, G4}},
                                   {41, {53, 57, C4, E4}}, {43, {55, 59, D4, G4}}};
    // A pentatonic tune of bells, answered differently in the second half.
    const std::vector<std::vector<std::pair<double, int>>> tunes = {
        {{0, E5}, {1.5, G5}, {2, 81}, {3, G5}},
        {{0, 81}, {1, E5}, {2.5, D4 + 12}, {3, C5}},
        {{0, A4 + 12}, {1.5, C5 + 12}, {2, G5}, {3, E5}},
        {{0, D4 + 12}, {2, G5}, {3.5, D4 + 12}},
        {{0, E5}, {1.5, G5}, {2, 84}, {3, 81}},
        {{0, G5}, {1, E5}, {2, D4 + 12}, {3, E5}},
        {{0, C5}, {1.5, D4 + 12}, {2, E5}, {3, G5}},
        {{0, D4 + 12}, {2, C5}}};
    return Loop(84, bars, [&](Buffer& b, double start, double beat, const Bar&, int bar) {
        for (const auto& [at, note] : tunes[static_cast<std::size_t>(bar)]) {
            b.AddBell(start + at * beat, NoteFrequency(note), 0.22, 0.7);
        }
    });
}

Buffer Game() {
    const std::vector<Bar> bars = {{33, {57, C4, E4}}, {29, {53, 57, C4}}, {36, {55, C4, E4}},
                                   {31, {55, 59, D4}}, {33, {57, C4, E4}}, {29, {53, 57, C4}},
                                   {36, {55, C4, E4}}, {31, {55, 59, D4}}};
    // Slow plucked arpeggios, up then down, an octave above the pad.
    return Loop(72, bars, [](Buffer& b, double start, double beat, const Bar& bar, int) {
        // Chord positions for the bar's eight eighth notes. The first chord, 57, 60, 64, is raised
        // an octave and plays 69, 72, 76, 72 twice. Each pluck lasts 0.9 s while the next comes
        // after 0.417 s, so they ring into one another.
        static constexpr int ORDER[] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int i = 0; i < 8; ++i) {
            const int note = bar.chord[static_cast<std::size_t>(ORDER[i])] + 12;
            b.AddTone(start + i * beat / 2, {.frequency = NoteFrequency(note),
                                             .wave = Wave::Triangle,
                                             .attack = 0.004,
                                             .decay = 0.28,
                                             .duration = 0.9,
                                             .gain = 0.2});
        }
    });
}

}  // namespace

// Renders the sound anew on each call and hands the buffer to the caller; a name outside the table
// gives nullopt. The table itself is built once, on the first call. The three star chimes start on
// 84, 88 and 91, a rising major chord, so each star sounds higher than the one before.
std::optional<Buffer> MakeSound(const std::string& name) {
    static const std::map<std::string, std::function<Buffer()>> RECIPES = {
        {"StarOne",
         [] {
             return Chimes({84, 91}, 0.06, 1.2, 21);
         }},
        {"StarTwo",
         [] {
             return Chimes({88, 95}, 0.06, 1.2, 22);
         }},
        {"StarThree",
         [] {
             return Chimes({91, 98, 103}, 0.06, 1.4, 23);
         }},
        {"Win", Win},
        {"Lose", Lose},
        {"Click", Click},
        {"Toggle", Toggle},
        {"Hit", Hit},
        {"GetCoin", GetCoin},
        {"GetKey", GetKey},
        {"Dead", Dead},
        {"BreakWall", BreakWall},
        {"Flick", Flick},
        {"Title", Title},
        {"Game", Game},
    };
    auto it = RECIPES.find(name);
    if (it == RECIPES.end())
        return std::nullopt;
    Buffer buffer = it->second();
    // Finish() comes after the recipe, when all layers and the echo are in place, and gets a lower
    // value for music than for effects.
    buffer.Finish(IsMusic(name) ? 0.55 : 0.8);
    return buffer;
}

// Matches exact names and is separate from the recipe table, so a new music piece has to be added
// in both places or it is finished with the value for effects.
bool IsMusic(const std::string& name) {
    return name == "Title" || name == "Game";
}

}  // namespace soundgen
