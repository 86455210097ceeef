#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace controller {

// The player's sound and vibration switches for this run (not saved: both start on).
class SettingsManager : public engine::Component {
  public:
    static inline engine::Handle<SettingsManager> _instance;
    static SettingsManager* Instance() { return _instance.get(); }

    bool Sound() const { return _sound; }
    bool Vibration() const { return _vibration; }
    void SetSound(bool on) { _sound = on; }
    void SetVibration(bool on) { _vibration = on; }

    void Awake() override {
        if (!_instance)
            _instance = this;
    }

  private:
    bool _sound = true;
    bool _vibration = true;
};

}  // namespace controller
