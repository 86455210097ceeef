#include "engine/platform/PlatformServices.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RecordingVibrator.h"
#include "engine/platform/Vibrator.h"
#include "engine/platform/detail/DataFolder.h"
#include "engine/platform/detail/DeviceVibrator.h"
#include "engine/platform/detail/FrameClock.h"
#include "engine/platform/detail/SqlitePreferenceStore.h"
#include "engine/platform/detail/SystemClock.h"

namespace engine {

void StartPlatformServices(const PlatformSetup& setup) {
    if (setup.headless && setup.preferencesFile.empty()) {
        Preferences::SetStore(std::make_unique<MemoryPreferenceStore>());
    } else {
        auto file = setup.preferencesFile.empty() ? DefaultPreferencesFile()
                                                  : std::filesystem::path(setup.preferencesFile);
        if (std::unique_ptr<SqlitePreferenceStore> store = SqlitePreferenceStore::Open(file))
            Preferences::SetStore(std::move(store));
        else
            Preferences::SetRefused();
    }
    if (setup.headless) {
        Clock::Set(std::make_unique<FrameClock>(*DateTime::FromCivil({2025, 1, 1})));
        Vibrator::Set(std::make_unique<RecordingVibrator>());
    } else {
        Clock::Set(std::make_unique<SystemClock>());
        Vibrator::Set(MakeDeviceVibrator());
    }
}

}  // namespace engine
