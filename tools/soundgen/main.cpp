// soundgen OUT_DIR NAME...: writes OUT_DIR/NAME.wav for each of the game's sounds named.
#include <filesystem>
#include <iostream>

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
        const auto file = folder / (name + ".wav");
        if (!soundgen::WriteWav(file, sound->samples(), soundgen::SAMPLE_RATE)) {
            std::cerr << "soundgen: cannot write " << file.string() << "\n";
            return 1;
        }
    }
    return 0;
}
