// A game killed while it saves: the store must still hold the last save that finished whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/platform/PreferenceFile.h"
#include "game/progress/LevelManager.h"
#include "game/progress/SaveLoadManager.h"
#include "platform/TempFolder.h"
#include "progress/CatalogueFixture.h"

namespace {

using controller::LevelManager;
using controller::SaveLoadManager;
using InterruptedSave = testing_support::CatalogueFixture;

void UseFile(const std::filesystem::path& file) {
    engine::Preferences::SetStore(engine::OpenPreferenceFile(file));
}

// In a child process: full saves one after another, save i with i coins and i extra lives, each
// acknowledged on `ack` once it has returned. It runs until it is killed.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int ack) {
    UseFile(file);
    for (int i = 1;; ++i) {
        LevelManager::totalCoins = i;
        LevelManager::powerUps[PowerUp::ExtraLife] = i;
        SaveLoadManager::SaveGame();
        if (write(ack, &i, sizeof i) != sizeof i)
            _exit(1);
    }
}

TEST_F(InterruptedSave, AKillDuringASaveKeepsTheLastWholeSave) {
    TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite";
    UseFile(file);
    SaveLoadManager::LoadGame();  // a new game
    Chapter(0).LevelList()[0].SetStars(1);
    SaveLoadManager::SaveGame();
    engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());

    // Killed at a few moments after its twentieth save, so that some kills land inside a save.
    for (int delayMicros : {0, 150, 400, 900}) {
        SCOPED_TRACE(delayMicros);
        int ack[2];
        ASSERT_EQ(pipe(ack), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ack[0]);
            SaveForever(file, ack[1]);
        }
        close(ack[1]);
        int saved = 0;
        while (saved < 20 && read(ack[0], &saved, sizeof saved) == sizeof saved) {
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ack[0]);
        ASSERT_EQ(saved, 20);

        UseFile(file);
        engine::IPreferenceStore& store = engine::Preferences::Store();
        EXPECT_EQ(store.GetInt("savefile_version"), 15);
        EXPECT_EQ(store.GetString("Alpha"), "\x03");  // one star, no coins
        EXPECT_GE(store.GetInt("coins"), saved);
        EXPECT_EQ(store.GetInt("power_upExtraLife"), store.GetInt("coins"));
        EXPECT_TRUE(store.HasKey("ads_time"));
        EXPECT_TRUE(store.HasKey("last_chapter"));
        engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    }
}

}  // namespace
