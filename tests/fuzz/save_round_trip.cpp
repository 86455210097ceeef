// Fuzz target: any preference store (a JSON object in the form of tests/fixtures/saves, or a
// whole fixture) is loaded into the catalogue, saved, and the saved store loaded again. The game
// must neither crash nor lose its footing on it, and what it saved must load back to the same
// progress, without a warning, and save to the same store.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "engine/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "game/GameComponents.h"
#include "game/GameStatics.h"
#include "game/ads/PlacementAdsManager.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/LevelManager.h"
#include "game/progress/SaveLoadManager.h"

namespace {

using controller::LevelLoader;
using controller::LevelManager;
using engine::Json;

// Two chapters of three levels and one without levels.
constexpr const char* CATALOGUE = R"({"name": "Progress", "components": [{"type": "LevelLoader",
    "chapters": [
      {"chapter": "Alpha", "requiredStars": 0, "levels": [{"name": "a1"}, {"name": "a2"}, {"name": "a3"}]},
      {"chapter": "Beta", "requiredStars": 5, "levels": [{"name": "b1"}, {"name": "b2"}, {"name": "b3"}]},
      {"chapter": "Gamma", "requiredStars": 9, "levels": []}]},
    {"type": "LevelManager"}]})";

void Check(bool holds) {
    if (!holds)
        std::abort();
}

// A fresh launch: game state reset, the catalogue as authored, `store` as the preferences.
std::unique_ptr<engine::Scene> Launch(std::unique_ptr<engine::MemoryPreferenceStore> store) {
    engine::Log::Clear();
    game::ResetGameState();
    engine::Preferences::SetStore(std::move(store));
    auto scene = std::make_unique<engine::Scene>();
    std::vector<engine::DataError> errors;
    auto tmpl = engine::Template::Parse("catalogue", "catalogue.json", CATALOGUE, errors);
    Check(tmpl != nullptr);
    Check(engine::TemplateBuilder(*scene, engine::TemplateLibrary::Default()).Build(*tmpl).ok());
    return scene;
}

// Integers as integers, strings as strings, a list of codes as the string of those bytes;
// anything else (and integers beyond 32 bits) is left out.
std::unique_ptr<engine::MemoryPreferenceStore> StoreOf(const Json& values) {
    auto store = std::make_unique<engine::MemoryPreferenceStore>();
    for (const auto& [key, value] : values.items()) {
        if (value.is_number_integer()) {
            auto number = value.get<std::int64_t>();
            if (number >= std::numeric_limits<std::int32_t>::min() &&
                number <= std::numeric_limits<std::int32_t>::max()) {
                store->SetInt(key, static_cast<std::int32_t>(number));
            }
        } else if (value.is_string()) {
            store->SetString(key, value.get<std::string>());
        } else if (value.is_array()) {
            std::string bytes;
            for (const Json& code : value) {
                if (code.is_number_integer())
                    bytes.push_back(static_cast<char>(code.get<std::int64_t>() & 0xFF));
            }
            store->SetString(key, bytes);
        }
    }
    return store;
}

// The progress a load leaves in memory, checked for what every load must give.
Json Progress() {
    Json chapters = Json::object();
    for (LevelLoader::ChapterType& chapter : LevelLoader::ChapterList()) {
        Json levels = Json::array();
        for (const LevelLoader::LevelType& level : chapter.LevelList()) {
            Check(level.Stars() >= 0 && level.Stars() <= LevelLoader::LevelType::MAX_STARS);
            Check(level.CoinList().size() <= LevelLoader::LevelType::MAX_COINS);
            levels.push_back({level.IsLocked(), level.Stars(), level.CoinList()});
        }
        chapters[std::string(engine::EnumName(chapter.Name()))] = {chapter.IsLocked(), levels};
    }
    Json powerUps = Json::object();
    for (const auto& [powerUp, count] : LevelManager::powerUps) {
        Check(count >= 0);
        powerUps[std::string(engine::EnumName(powerUp))] = count;
    }
    Check(LevelManager::powerUps.size() == std::size(engine::EnumNames<PowerUp>::values));
    Check(LevelManager::totalCoins >= 0);
    LevelManager* manager = LevelManager::Instance();
    const LevelLoader::ChapterType* chapter =
        LevelLoader::Instance()->GetChapter(manager->ChapterIndex());
    Check(chapter != nullptr);
    const int count = chapter->LevelCount();
    Check(count == 0 ? manager->LevelIndex() == -1
                     : manager->LevelIndex() >= 0 && manager->LevelIndex() < count);
    return {chapters,
            powerUps,
            LevelManager::totalCoins,
            engine::EnumName(manager->ChapterIndex()),
            manager->LevelIndex(),
            PlacementAdsManager::adsTime.Ticks()};
}

// What one launch leaves: the progress loaded and the store then saved, in the input's form.
struct Launched {
    Json progress;
    Json saved;
};

Launched LoadAndSave(const Json& values) {
    auto store = StoreOf(values);
    engine::MemoryPreferenceStore* prefs = store.get();
    auto scene = Launch(std::move(store));
    controller::SaveLoadManager::LoadGame();
    Launched launched{Progress(), Json::object()};
    controller::SaveLoadManager::SaveGame();
    for (const auto& [key, value] : prefs->saved().all()) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            launched.saved[key] = *number;
        } else {
            Json codes = Json::array();
            for (char c : std::get<std::string>(value))
                codes.push_back(static_cast<unsigned char>(c));
            launched.saved[key] = codes;
        }
    }
    Check(prefs->GetInt("savefile_version") == controller::SaveLoadManager::saveFileVersion);
    return launched;
}

bool Quiet() {
    for (const engine::LogLine& line : engine::Log::Lines()) {
        if (line.level != engine::LogLevel::Info)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    engine::Clock::Set(
        std::make_unique<engine::FixedClock>(engine::DateTime::FromTicks(123456789)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Json input = Json::parse(data, data + size, nullptr, false);
    if (input.is_object() && input.contains("store"))
        input = input["store"];
    if (!input.is_object())
        return 0;

    const Launched first = LoadAndSave(input);
    const Launched second = LoadAndSave(first.saved);
    Check(Quiet());
    Check(second.progress == first.progress);
    Check(second.saved == first.saved);
    return 0;
}
