// soundgen OUT_DIR NAME...: writes each of the game's sounds named into OUT_DIR, effects as
// NAME.wav and music loops as NAME.ogg.
#include <filesystem>
#include <iostream>

#include "OggFile.h"
#include "Sounds.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: soundgen OUT_DIR NAME...\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        auto sound = soundgen::MakeSound(name);
        if (!sound) {
            std::cerr << "soundgen: no recipe for a sound named '" << name << "'\n";
            return 1;
        }
        const bool music = soundgen::IsMusic(name);
        const auto file = folder / (name + (music ? ".ogg" : ".wav"));
        // One file per clip: drop one of the other kind that an older build left.
        std::filesystem::remove(folder / (name + (music ? ".wav" : ".ogg")), ec);
        const bool written =
            music ? soundgen::WriteOgg(file, sound->samples(), soundgen::SAMPLE_RATE)
                  : soundgen::WriteWav(file, sound->samples(), soundgen::SAMPLE_RATE);
        if (!written) {
            std::cerr << "soundgen: cannot write " << file.string() << "\n";
            return 1;
        }
    }
    return 0;
}
