#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace controller {

// The player's switches: sound and vibration, and the accessibility choices (reduced motion,
// shape cues on end points, a left-handed HUD).
class SettingsManager : public engine::Component {
  public:
    static inline engine::Handle<SettingsManager> _instance;
    static SettingsManager* Instance() { return _instance.get(); }

    bool Sound() const { return _sound; }
    bool Vibration() const { return _vibration; }
    void SetSound(bool on) { _sound = on; }
    void SetVibration(bool on) { _vibration = on; }
    bool ReducedMotion() const { return _reducedMotion; }  // no camera shake, wobble or jolt
    bool ShapeCues() const { return _shapeCues; }          // star marks on end points
    bool LeftHanded() const { return _leftHanded; }        // corner buttons mirrored
    void SetReducedMotion(bool on) { _reducedMotion = on; }
    void SetShapeCues(bool on) { _shapeCues = on; }
    void SetLeftHanded(bool on) { _leftHanded = on; }

    void Awake() override {
        if (!_instance)
            _instance = this;
    }

  private:
    bool _sound = true;
    bool _vibration = true;
    bool _reducedMotion = false;
    bool _shapeCues = false;
    bool _leftHanded = false;
};

}  // namespace controller
