// Fuzz target: any bytes as the preference store's file, opened as the game opens its store. The
// mutator flips bytes of real store files, so the inputs stay close to a database that was
// damaged. Whatever the file holds, the store must not crash, and: a store it opens must save
// and read back what it saved; a file it moves aside as damaged must be kept as it was; a file
// it refuses must be left untouched.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceFile.h"

namespace {

void Check(bool holds) {
    if (!holds)
        std::abort();
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of this process's own, removed as it ends.
const std::filesystem::path& Folder() {
    static const struct Scratch {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("flickboard-fuzz-store-" + std::to_string(getpid()));
        ~Scratch() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } scratch;
    return scratch.path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    return 0;
}

// Flips a few bits of the input, or cuts it short now and then: damage, not a new file.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    std::mt19937 random(seed);
    if (size == 0)
        return 0;
    if (random() % 16 == 0)
        return std::min<std::size_t>(random() % size + 1, maxSize);
    for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips)
        data[random() % size] ^= static_cast<std::uint8_t>(1u << (random() % 8));
    return std::min(size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::Clear();
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    const std::filesystem::path file = Folder() / "prefs.sqlite";
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << input;

    auto store = engine::OpenPreferenceFile(file);
    const std::filesystem::path aside = file.string() + ".damaged";
    if (std::filesystem::exists(aside))
        Check(Bytes(aside) == input);
    if (!store) {
        Check(Bytes(file) == input);
        return 0;
    }
    store->SetInt("fuzz_probe", 7);
    Check(store->Save());
    const int coins = store->GetInt("coins");
    store.reset();
    auto reopened = engine::OpenPreferenceFile(file);
    Check(reopened != nullptr);
    Check(reopened->GetInt("fuzz_probe") == 7);
    Check(reopened->GetInt("coins") == coins);
    return 0;
}
