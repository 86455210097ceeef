/*
 * Installs the preference store, clock and vibrator that the rest of the game reads, with separate
 * choices for headless and real runs. A preference file is claimed through its lease before it is
 * opened, and the lease then moves into the store. When no store can be opened, preferences are
 * marked refused, yet the clock and vibrator are still set.
 */
#include "engine/platform/PlatformServices.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/IStoreLease.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/PrintableText.h"
#include "engine/platform/RecordingVibrator.h"
#include "engine/platform/Vibrator.h"
#include "engine/platform/detail/DataFolder.h"
#include "engine/platform/detail/DeviceVibrator.h"
#include "engine/platform/detail/FrameClock.h"
#include "engine/platform/detail/SqlitePreferenceStore.h"
#include "engine/platform/detail/SystemClock.h"
#include "engine/platform/detail/TakeOverPrompt.h"

namespace engine {

namespace {

// One running game per store: a second one asks whether to take the store over (a headless run
// never does: it refuses, so a scripted run cannot stop a player's game from saving).
std::unique_ptr<SqlitePreferenceStore> OpenOwnStore(const std::filesystem::path& file,
                                                    bool headless) {
    std::unique_ptr<IStoreLease> lease = MakeStoreLease(file);
    const bool held = lease->Acquire() == IStoreLease::Claim::HeldElsewhere;
    const std::string name = PrintableText(file.string());
    // The order of the tests matters: the prompt is reached only when the store is held and the
    // run is not headless.
    if (held && (headless || !AskToTakeOver(name))) {
        Log::Error("preferences " + name +
                   " cannot be used: another running game has them open; close it and start "
                   "again; the game does not start on them");
        return nullptr;
    }
    if (held)
        Log::Warning("preferences " + name + " taken over from the other running game");
    // Passing held on leaves the takeover to the opening of the store, because TakeOver needs the
    // write lock and must come before the first read.
    return SqlitePreferenceStore::Open(file, SqlitePreferenceStore::LOCK_WAIT, std::move(lease),
                                       held);
}

}  // namespace

void StartPlatformServices(const PlatformSetup& setup) {
    // A headless run that names a file takes the other branch and must win the lease like a real
    // run.
    if (setup.headless && setup.preferencesFile.empty()) {
        Preferences::SetStore(std::make_unique<MemoryPreferenceStore>());
    } else {
        Preferences::SetStore(nullptr);  // closed first: this game's claim on it goes too
        auto file = setup.preferencesFile.empty() ? DefaultPreferencesFile()
                                                  : std::filesystem::path(setup.preferencesFile);
        if (std::unique_ptr<SqlitePreferenceStore> store = OpenOwnStore(file, setup.headless))
            Preferences::SetStore(std::move(store));
        else
            Preferences::SetRefused();
    }
    if (setup.headless) {
        // The dereference relies on this date being in range; the fields left out default to
        // midnight.
        Clock::Set(std::make_unique<FrameClock>(*DateTime::FromCivil({2025, 1, 1})));
        Vibrator::Set(std::make_unique<RecordingVibrator>());
    } else {
        Clock::Set(std::make_unique<SystemClock>());
        Vibrator::Set(MakeDeviceVibrator());
    }
}

}  // namespace engine
