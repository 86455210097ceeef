#include "game/progress/SaveLoadManager.h"

#include <bit>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "game/ads/PlacementAdsManager.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/LevelManager.h"
#include "game/shared/Util.h"

namespace controller {

namespace {

constexpr const char* VERSION_KEY = "savefile_version";
constexpr const char* POWER_UP_PREFIX = "power_up";
constexpr const char* LAST_CHAPTER_KEY = "last_chapter";
constexpr const char* LAST_LEVEL_KEY = "last_level";
constexpr const char* COINS_KEY = "coins";
constexpr const char* ADS_TIME_KEY = "ads_time";

engine::IPreferenceStore& Store() {
    return engine::Preferences::Store();
}

std::string NameOf(Chapter chapter) {
    return std::string(engine::EnumName(chapter));
}
std::string PowerUpKey(PowerUp powerUp) {
    return POWER_UP_PREFIX + std::string(engine::EnumName(powerUp));
}

void WriteAdsTime() {
    Store().SetString(ADS_TIME_KEY,
                      player::Util::LongToStringByte(PlacementAdsManager::adsTime.Ticks()));
}

void WriteLastPlayed() {
    if (LevelManager* manager = LevelManager::Instance()) {
        Store().SetString(LAST_CHAPTER_KEY, NameOf(manager->ChapterIndex()));
        Store().SetInt(LAST_LEVEL_KEY, manager->LevelIndex());
    }
}

void WritePowerUps() {
    for (const auto& [powerUp, count] : LevelManager::powerUps)
        Store().SetInt(PowerUpKey(powerUp), count);
}

// The chapter whose name the store holds, or nothing for a name no chapter has.
std::optional<Chapter> ChapterNamed(const std::string& name) {
    for (const auto& [chapterName, chapter] : engine::EnumNames<Chapter>::values) {
        if (chapterName == name)
            return chapter;
    }
    return std::nullopt;
}

}  // namespace

std::uint8_t SaveLoadManager::ContructSaveByte(int stars, const std::vector<bool>& coinsStats) {
    if (coinsStats.size() > static_cast<std::size_t>(LevelLoader::LevelType::MAX_COINS)) {
        engine::Log::Error("Save chunk overflow!");
        return 1;
    }
    int code = 1 + stars * 2;
    for (std::size_t k = 0; k < coinsStats.size(); ++k) {
        if (coinsStats[k])
            code |= 1 << (3 + k);
    }
    return static_cast<std::uint8_t>(code);
}

void SaveLoadManager::SaveGame() {
    engine::IPreferenceStore& store = Store();
    store.DeleteAll();
    store.SetInt(VERSION_KEY, saveFileVersion);
    for (LevelLoader::ChapterType& chapter : LevelLoader::ChapterList()) {
        if (chapter.IsLocked())
            continue;
        std::string levels;
        for (const LevelLoader::LevelType& level : chapter.LevelList()) {
            if (level.IsLocked())
                break;
            levels.push_back(static_cast<char>(ContructSaveByte(level.Stars(), level.CoinList())));
        }
        store.SetString(NameOf(chapter.Name()), levels);
    }
    WritePowerUps();
    WriteAdsTime();
    WriteLastPlayed();
    store.SetInt(COINS_KEY, LevelManager::totalCoins);
    store.Save();
}

void SaveLoadManager::SavePowerUp() {
    WritePowerUps();
    Store().SetInt(COINS_KEY, LevelManager::totalCoins);
    Store().Save();
}

void SaveLoadManager::SaveLastPlayed() {
    WriteLastPlayed();
    Store().Save();
}

void SaveLoadManager::SaveAdsTime() {
    WriteAdsTime();
}

void SaveLoadManager::NewGame() {
    engine::Log::Info("New game detected.");
    engine::IPreferenceStore& store = Store();
    store.DeleteAll();
    store.SetInt(VERSION_KEY, saveFileVersion);
    auto chapters = LevelLoader::ChapterList();
    LevelManager* manager = LevelManager::Instance();
    if (!chapters.empty()) {
        LevelLoader::ChapterType& first = chapters.front();
        store.SetString(NameOf(first.Name()),
                        std::string(1, static_cast<char>(ContructSaveByte(0, {false}))));
        first.Unlock();
        if (manager) {
            manager->SetChapterIndex(first.Name());
            manager->SetLevelIndex(0);
        }
    }
    for (const auto& [name, powerUp] : engine::EnumNames<PowerUp>::values) {
        LevelManager::powerUps[powerUp] = 0;
        store.SetInt(PowerUpKey(powerUp), 0);
    }
    PlacementAdsManager::adsTime = engine::Clock::UtcNow();
    WriteAdsTime();
    WriteLastPlayed();
    store.SetInt(COINS_KEY, 0);
    store.Save();
}

int SaveLoadManager::ConvertSaveFile(int version) {
    engine::IPreferenceStore& store = Store();
    switch (version) {
        case 12:
            if (!store.HasKey(COINS_KEY)) {
                int coins = 0;
                for (LevelLoader::ChapterType& chapter : LevelLoader::ChapterList()) {
                    std::string name = NameOf(chapter.Name());
                    if (!store.HasKey(name))
                        continue;
                    for (char c : store.GetString(name)) {
                        coins += std::popcount(
                            static_cast<unsigned>(static_cast<unsigned char>(c) >> 3) & 0x1Fu);
                    }
                }
                store.SetInt(COINS_KEY, coins);
                store.Save();
            }
            return 13;
        case 13:
            for (const auto& [name, powerUp] : engine::EnumNames<PowerUp>::values) {
                store.SetInt(PowerUpKey(powerUp), 0);
            }
            return 14;
        case 14:
            PlacementAdsManager::adsTime = engine::Clock::UtcNow();
            WriteAdsTime();
            return 15;
        default:
            // Versions 1 to 11 are only renumbered on their way to 12; a negative one (a
            // damaged store) goes there in one step instead of counting up from far below.
            return version < 0 ? 12 : version + 1;
    }
}

void SaveLoadManager::LoadGame() {
    engine::IPreferenceStore& store = Store();
    if (!store.HasKey(VERSION_KEY)) {
        NewGame();
        return;
    }
    int version = store.GetInt(VERSION_KEY);
    if (version == 0) {
        engine::Log::Info("Save file hard reset.");
        NewGame();
        return;
    }
    if (version > saveFileVersion) {
        // Written by a later build: its keys are read as this layout's, and the store keeps
        // its own version so that build still finds it as it left it.
        engine::Log::Warning("Save file version " + std::to_string(version) + " is newer than " +
                             std::to_string(saveFileVersion) + "; reading it as " +
                             std::to_string(saveFileVersion) + ".");
    }
    while (version < saveFileVersion) {
        engine::Log::Info("Version not match, converting file.");
        version = ConvertSaveFile(version);
        store.SetInt(VERSION_KEY, version);
    }

    for (LevelLoader::ChapterType& chapter : LevelLoader::ChapterList()) {
        std::string name = NameOf(chapter.Name());
        if (!store.HasKey(name))
            continue;
        chapter.Unlock();
        std::string levels = store.GetString(name);
        auto list = chapter.LevelList();
        if (levels.size() > list.size()) {
            engine::Log::Warning("chapter " + name + " holds " + std::to_string(levels.size()) +
                                 " saved levels but has " + std::to_string(list.size()) +
                                 "; the extra ones are ignored");
        }
        for (std::size_t i = 0; i < levels.size() && i < list.size(); ++i) {
            auto code = static_cast<unsigned char>(levels[i]);
            LevelLoader::LevelType& level = list[i];
            level.Unlock();
            level.SetStars((code >> 1) & 0x3);
            for (unsigned coins = (code >> 3) & 0x1Fu; coins != 0; coins >>= 1)
                level.SetCoins((coins & 1u) != 0);
        }
    }
    for (const auto& [powerUpName, powerUp] : engine::EnumNames<PowerUp>::values) {
        LevelManager::powerUps[powerUp] = store.GetInt(PowerUpKey(powerUp));
    }
    std::int64_t ticks = player::Util::StringByteToLong(store.GetString(ADS_TIME_KEY));
    if (ticks < 0 || ticks > engine::DateTime::MAX_TICKS) {
        engine::Log::Warning("the saved advertisement time is out of range; no cool-down is kept");
        ticks = 0;
    }
    PlacementAdsManager::adsTime = engine::DateTime::FromTicks(ticks);
    if (LevelManager* manager = LevelManager::Instance()) {
        std::string last = store.GetString(LAST_CHAPTER_KEY);
        std::optional<Chapter> chapter = ChapterNamed(last);
        if (!chapter) {
            auto chapters = LevelLoader::ChapterList();
            chapter = chapters.empty() ? Chapter::Alpha : chapters.front().Name();
            engine::Log::Warning("the saved last chapter \"" + last +
                                 "\" is not a chapter; playing " + NameOf(*chapter));
        }
        manager->SetChapterIndex(*chapter);
        manager->SetLevelIndex(store.GetInt(LAST_LEVEL_KEY));
    }
    LevelManager::totalCoins = store.GetInt(COINS_KEY);
}

}  // namespace controller
