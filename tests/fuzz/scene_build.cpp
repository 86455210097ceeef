// Fuzz target: any JSON text (a scene, a level or a template, in the form of data/) is parsed as
// a template and built into a fresh scene with its physics world, as the game builds what it
// loads, then played for a few frames. Faults in the data must come back as errors, never as a
// crash, a hang or a sanitizer report.
//
// The templates it may name are those of data/templates, read once at start, and the input
// itself ("fuzzed"): no other file is read, and nothing is written (preferences live in memory).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "game/GameComponents.h"
#include "game/GameStatics.h"

namespace {

void Check(bool holds) {
    if (!holds)
        std::abort();
}

// A name ending in .json is a path of its own, relative to wherever the fuzzer runs: inputs
// that name one are left out, so that only the templates read at start can be reached.
bool NamesAFile(const engine::Json& json) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        return text.size() >= 5 && text.compare(text.size() - 5, 5, ".json") == 0;
    }
    if (json.is_structured()) {
        for (const auto& [key, value] : json.items()) {
            if (NamesAFile(value))
                return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    // A data folder with nothing in it, so that a name the templates below do not hold is looked
    // for and not found; the templates themselves are registered by name, as the library would
    // find them in data/templates.
    namespace fs = std::filesystem;
    const fs::path templates = fs::path(FLICKBOARD_DATA_DIR) / "templates";
    engine::TemplateLibrary::SetDefaultDataDir((templates / "no-such-folder").string());
    for (const auto& entry : fs::recursive_directory_iterator(templates)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string name = fs::relative(entry.path(), templates).replace_extension().string();
        std::vector<engine::DataError> errors;
        Check(engine::TemplateLibrary::Default().AddInline(name, text, errors) != nullptr);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::DataError> errors;
    // Registered by name, so that it may name itself as a prefab or template.
    auto tmpl = engine::TemplateLibrary::Default().AddInline("fuzzed", text, errors);
    if (!tmpl) {
        Check(!errors.empty());
        return 0;
    }
    if (NamesAFile(tmpl->json()))
        return 0;

    // Each input starts where a launch does: no statics left from the one before.
    engine::Log::Clear();
    game::ResetGameState();
    engine::Random::InitState(1);
    engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    auto scene = std::make_unique<engine::Scene>();
    scene->AddSystem<engine::PhysicsWorld>();
    engine::TemplateBuilder::Result result =
        engine::TemplateBuilder(*scene, engine::TemplateLibrary::Default()).Build(*tmpl);
    for (const engine::DataError& error : result.errors)
        Check(!error.message.empty());
    if (result.ok()) {
        // Start, the first physics steps and the first frame of every behaviour.
        for (int frame = 0; frame < 3; ++frame)
            scene->Frame(1.0f / 60.0f);
    }
    // Objects go before the statics their hooks may still use.
    scene->Clear();
    return 0;
}
