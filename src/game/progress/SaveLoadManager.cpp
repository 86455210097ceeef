#include "game/progress/SaveLoadManager.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/PrintableText.h"
#include "game/ads/PlacementAdsManager.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/LevelManager.h"
#include "game/progress/SettingsManager.h"
#include "game/screens/CarromSkins.h"
#include "game/shared/Util.h"

namespace controller {

namespace {

// These texts are the layout of existing saves: changing one makes the values stored under the old
// text unreachable.
constexpr const char* VERSION_KEY = "savefile_version";
constexpr const char* POWER_UP_PREFIX = "power_up";
constexpr const char* LAST_CHAPTER_KEY = "last_chapter";
constexpr const char* LAST_LEVEL_KEY = "last_level";
constexpr const char* COINS_KEY = "coins";
constexpr const char* ADS_TIME_KEY = "ads_time";
constexpr const char* SKINS_OWNED_KEY = "skins_owned";
constexpr const char* SKIN_CHOSEN_KEY = "skin_chosen";

engine::IPreferenceStore& Store() {
    return engine::Preferences::Store();
}

// The enumerator's name doubles as the store key and as the value of the last chapter, so renaming
// a chapter cuts it off from its saved progress.
std::string NameOf(Chapter chapter) {
    return std::string(engine::EnumName(chapter));
}
std::string PowerUpKey(PowerUp powerUp) {
    return POWER_UP_PREFIX + std::string(engine::EnumName(powerUp));
}

bool TicksInRange(std::int64_t ticks) {
    return ticks >= 0 && ticks <= engine::DateTime::MAX_TICKS;
}

// The end of the advertisement cool-down as it is to be saved. A clock that does not tell the
// real time (a headless run's, counting from a fixed date) must not move a player's cool-down:
// the one the store holds stays, and a store without one (or with one that cannot be read) gets
// none (the earliest time).
std::string AdsTimeToSave() {
    if (engine::Clock::Current().TellsRealTime())
        return player::Util::LongToStringByte(PlacementAdsManager::adsTime.Ticks());
    if (Store().KindOf(ADS_TIME_KEY) == engine::PreferenceKind::String) {
        std::string held = Store().GetString(ADS_TIME_KEY);
        if (TicksInRange(player::Util::StringByteToLong(held)))
            return held;
    }
    return player::Util::LongToStringByte(0);
}

void WriteAdsTime(const std::string& saved = AdsTimeToSave()) {
    Store().SetString(ADS_TIME_KEY, saved);
}

void WriteLastPlayed() {
    // Without a level manager neither key is written; after a full delete both are then absent.
    if (LevelManager* manager = LevelManager::Instance()) {
        Store().SetString(LAST_CHAPTER_KEY, NameOf(manager->ChapterIndex()));
        Store().SetInt(LAST_LEVEL_KEY, manager->LevelIndex());
    }
}

// The skins are not part of the versioned layout: keys of their own, written again by every
// save that deletes all keys, and read as the default skin when absent.
void WriteSkins() {
    Store().SetString(SKINS_OWNED_KEY, CarromSkins::EncodeOwned());
    Store().SetString(SKIN_CHOSEN_KEY, CarromSkins::chosen);
}

void ReadSkins() {
    std::string chosen = Store().GetString(SKIN_CHOSEN_KEY);
    if (!CarromSkins::Restore(Store().GetString(SKINS_OWNED_KEY), chosen)) {
        engine::Log::Warning("the saved skin \"" + engine::PrintableText(chosen) +
                             "\" is not owned; the carrom wears the default");
    }
}

void WritePowerUps() {
    for (const auto& [powerUp, count] : LevelManager::powerUps)
        Store().SetInt(PowerUpKey(powerUp), count);
}

bool HoldsText(const std::string& key) {
    return Store().KindOf(key) == engine::PreferenceKind::String;
}

// A count the game never saves below 0 (an older or damaged store may): read as 0, with a
// warning.
int CountOf(const std::string& key) {
    int count = Store().GetInt(key);
    if (count >= 0)
        return count;
    engine::Log::Warning("the saved \"" + key + "\" is " + std::to_string(count) +
                         ", below 0; it reads as 0");
    return 0;
}

// Warns of every key that holds the other kind of value than this layout writes there; such a
// value reads as a missing one. Those keys.
std::vector<std::string> WarnOfWrongKinds() {
    using Kind = engine::PreferenceKind;
    std::vector<std::pair<std::string, Kind>> expected = {{LAST_CHAPTER_KEY, Kind::String},
                                                          {LAST_LEVEL_KEY, Kind::Int},
                                                          {COINS_KEY, Kind::Int},
                                                          {ADS_TIME_KEY, Kind::String}};
    for (const auto& [name, chapter] : engine::EnumNames<Chapter>::values)
        expected.emplace_back(NameOf(chapter), Kind::String);
    for (const auto& [name, powerUp] : engine::EnumNames<PowerUp>::values)
        expected.emplace_back(PowerUpKey(powerUp), Kind::Int);
    std::vector<std::string> wrong;
    for (const auto& [key, kind] : expected) {
        Kind held = Store().KindOf(key);
        if (held == Kind::Missing || held == kind)
            continue;
        engine::Log::Warning("the saved \"" + key + "\" holds " +
                             (held == Kind::Int ? "a number where text" : "text where a number") +
                             " belongs; it reads as missing");
        wrong.push_back(key);
    }
    return wrong;
}

// Whether converting from `version` writes over keys the store already holds (a damaged
// version number in front of a newer layout's values).
bool ConversionOverwrites(int version) {
    if (version >= SaveLoadManager::saveFileVersion)
        return false;
    bool powerUps = false;
    for (const auto& [name, powerUp] : engine::EnumNames<PowerUp>::values)
        powerUps = powerUps || Store().HasKey(PowerUpKey(powerUp));
    // The step from 13 sets every power-up to 0 and the step from 14 replaces the advertisement
    // time, so values already under those keys would be lost. Coins need no test, because the step
    // from 12 leaves an existing number alone.
    return (version <= 13 && powerUps) || Store().HasKey(ADS_TIME_KEY);
}

// The catalogue's chapter whose name the store holds, or nothing for a name no chapter of the
// catalogue has (a chapter it does not hold has no level to play).
std::optional<Chapter> ChapterNamed(const std::string& name) {
    for (LevelLoader::ChapterType& chapter : LevelLoader::ChapterList()) {
        if (NameOf(chapter.Name()) == name)
            return chapter.Name();
    }
    return std::nullopt;
}

// What loading a store of `version` that is not reset loses of what it holds (the next save
// rewrites every key): why, and the keys whose values go (every key when empty).
struct Loss {
    std::string why;
    std::vector<std::string> keys;
};

std::optional<Loss> LossOnLoad(int version, std::vector<std::string> unreadable) {
    constexpr int CURRENT = SaveLoadManager::saveFileVersion;
    if (version > CURRENT)
        return Loss{"it is saved as version " + std::to_string(CURRENT), {}};
    if (ConversionOverwrites(version))
        return Loss{"converting it", {}};
    for (LevelLoader::ChapterType& chapter : LevelLoader::ChapterList()) {
        const std::string name = NameOf(chapter.Name());
        if (HoldsText(name) && Store().GetString(name).size() > chapter.LevelList().size())
            unreadable.push_back(name);
    }
    if (version == CURRENT &&
        !TicksInRange(player::Util::StringByteToLong(Store().GetString(ADS_TIME_KEY)))) {
        unreadable.push_back(ADS_TIME_KEY);
    }
    if (HoldsText(LAST_CHAPTER_KEY) && !ChapterNamed(Store().GetString(LAST_CHAPTER_KEY)))
        unreadable.push_back(LAST_CHAPTER_KEY);
    if (!unreadable.empty())
        return Loss{"what cannot be read is dropped", unreadable};
    return std::nullopt;
}

// Keeps the store as last saved, before the load resets, converts or drops what it holds,
// under "<store>.bak-<version>"; `why` ends the warning. A copy that holds the same under
// `keys` already is kept once only.
void KeepOldStore(const std::string& version, const std::string& why,
                  const std::vector<std::string>& keys = {}) {
    std::string copy = Store().KeepCopy("bak-" + version, keys);
    if (!copy.empty())
        engine::Log::Warning("Save file kept as " + engine::PrintableText(copy) + " before " + why +
                             ".");
}

// A version that is not a number, made fit for a file name.
std::string VersionLabel(const std::string& text) {
    std::string label;
    for (char c : text) {
        // Keeps up to 16 letters and digits, so "1.4 beta" becomes "14beta" and path separators
        // cannot get into the file name. The cast is needed because isalnum is undefined for
        // negative char values.
        if (std::isalnum(static_cast<unsigned char>(c)) && label.size() < 16)
            label.push_back(c);
    }
    return label.empty() ? "unknown" : label;
}

}  // namespace

// Packs a level into one byte: bit 0 is always set, bits 1 and 2 hold the stars, and bits 3 to 7
// hold one coin each. Three stars with coins true, false, true give 1 + 6 = 7, then 8 and 32 are
// added for 47. Stars must stay within 0 to 3, as 4 would spill into the first coin's bit.
std::uint8_t SaveLoadManager::ContructSaveByte(int stars, const std::vector<bool>& coinsStats) {
    // Bit 7 is the last one free, so a sixth coin has no place. The 1 returned then reads back as
    // an unlocked level without stars or coins.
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
    const SettingsManager::Switches settings = SettingsManager::Current(store);
    const std::string adsTime = AdsTimeToSave();
    store.DeleteAll();
    SettingsManager::Write(store, settings);
    WriteSkins();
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
    WriteAdsTime(adsTime);
    WriteLastPlayed();
    store.SetInt(COINS_KEY, LevelManager::totalCoins);
    store.Save();
}

void SaveLoadManager::SavePowerUp() {
    WritePowerUps();
    // The coins go out in the same save as the power-ups, so a change to both is stored together.
    Store().SetInt(COINS_KEY, LevelManager::totalCoins);
    Store().Save();
}

void SaveLoadManager::SaveSkins() {
    WriteSkins();
    Store().SetInt(COINS_KEY, LevelManager::totalCoins);
    Store().Save();
}

void SaveLoadManager::SaveLastPlayed() {
    WriteLastPlayed();
    Store().Save();
}

void SaveLoadManager::SaveAdsTime() {
    // Sets the key without calling Save, unlike the other savers here.
    WriteAdsTime();
}

void SaveLoadManager::NewGame() {
    engine::Log::Info("New game detected.");
    engine::IPreferenceStore& store = Store();
    const SettingsManager::Switches settings = SettingsManager::Current(store);
    PlacementAdsManager::adsTime = engine::Clock::UtcNow();
    const std::string adsTime = AdsTimeToSave();
    store.DeleteAll();
    SettingsManager::Write(store, settings);
    WriteSkins();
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
    WriteAdsTime(adsTime);
    WriteLastPlayed();
    store.SetInt(COINS_KEY, 0);
    store.Save();
}

// Does one conversion step and returns the version reached; LoadGame stores that number and calls
// again until the current version is met. Each result is higher than the version passed in, which
// is what ends that loop.
int SaveLoadManager::ConvertSaveFile(int version) {
    engine::IPreferenceStore& store = Store();
    switch (version) {
        case 12:
            // A coin balance that is already a number is kept; otherwise one is worked out from
            // the coins collected in the levels.
            if (store.KindOf(COINS_KEY) != engine::PreferenceKind::Int) {
                // Counted wide: a damaged chapter string may be far longer than its chapter.
                std::int64_t coins = 0;
                for (LevelLoader::ChapterType& chapter : LevelLoader::ChapterList()) {
                    std::string name = NameOf(chapter.Name());
                    if (!HoldsText(name))
                        continue;
                    for (char c : store.GetString(name)) {
                        // Shifting drops the marker and star bits and the mask leaves the five
                        // coin bits: 47 becomes 5, binary 101, which counts as two coins.
                        coins += std::popcount(
                            static_cast<unsigned>(static_cast<unsigned char>(c) >> 3) & 0x1Fu);
                    }
                }
                store.SetInt(COINS_KEY, static_cast<int>(std::min<std::int64_t>(
                                            coins, std::numeric_limits<int>::max())));
                store.Save();
            }
            return 13;
        case 13:
            for (const auto& [name, powerUp] : engine::EnumNames<PowerUp>::values) {
                // Written for every power-up, so this layout starts with an explicit stock of 0
                // for each.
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
    if (store.KindOf(VERSION_KEY) != engine::PreferenceKind::Int) {
        engine::Log::Warning("Save file version is not a number; the save file is damaged.");
        KeepOldStore(VersionLabel(store.GetString(VERSION_KEY)), "it is reset");
        engine::Log::Info("Save file hard reset.");
        NewGame();
        return;
    }
    int version = store.GetInt(VERSION_KEY);
    if (version == 0) {
        KeepOldStore("0", "it is reset");
        engine::Log::Info("Save file hard reset.");
        NewGame();
        return;
    }
    std::vector<std::string> wrongKinds = WarnOfWrongKinds();
    if (version > saveFileVersion) {
        // Written by a later build: its keys are read as this layout's, and the store keeps
        // its own version so that build still finds it as it left it.
        engine::Log::Warning("Save file version " + std::to_string(version) + " is newer than " +
                             std::to_string(saveFileVersion) + "; reading it as " +
                             std::to_string(saveFileVersion) + ".");
    }
    if (std::optional<Loss> loss = LossOnLoad(version, std::move(wrongKinds)))
        KeepOldStore(std::to_string(version), loss->why, loss->keys);
    while (version < saveFileVersion) {
        engine::Log::Info("Version not match, converting file.");
        version = ConvertSaveFile(version);
        store.SetInt(VERSION_KEY, version);
    }

    for (LevelLoader::ChapterType& chapter : LevelLoader::ChapterList()) {
        std::string name = NameOf(chapter.Name());
        if (!HoldsText(name))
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
        LevelManager::powerUps[powerUp] = CountOf(PowerUpKey(powerUp));
    }
    std::int64_t ticks = player::Util::StringByteToLong(store.GetString(ADS_TIME_KEY));
    if (!TicksInRange(ticks)) {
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
            engine::Log::Warning("the saved last chapter \"" + engine::PrintableText(last) +
                                 "\" is not a chapter; playing " + NameOf(*chapter));
        }
        manager->SetChapterIndex(*chapter);
        manager->SetLevelIndex(store.GetInt(LAST_LEVEL_KEY));
    }
    LevelManager::totalCoins = CountOf(COINS_KEY);
    ReadSkins();
}

}  // namespace controller
