#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace controller {

// Moves the player's lasting state between the preference store and its owners: the catalogue,
// the level manager and the advertisement cool-down. The stored layout is versioned; older
// layouts are converted step by step at launch.
class SaveLoadManager {
  public:
    static constexpr int saveFileVersion = 15;

    static void LoadGame();
    static void NewGame();
    // One step of conversion; returns the version it reached.
    static int ConvertSaveFile(int version);
    static void SaveGame();
    static void SaveLastPlayed();
    static void SavePowerUp();
    static void SaveAdsTime();
    // The skins owned and chosen, and the coins a purchase took; written to disk.
    static void SaveSkins();
    // A level's character code: bit 0 set, stars in bits 1-2, coin k in bit 3 + k.
    static std::uint8_t ContructSaveByte(int stars, const std::vector<bool>& coinsStats);
};

}  // namespace controller
