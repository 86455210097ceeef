#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class IPreferenceStore;
}

namespace controller {

// The player's switches: sound and vibration, and the accessibility choices (reduced motion,
// shape cues on end points, a left-handed HUD). They last across launches: each change is
// written to the preference store at once, and the stored ones are taken when the component is
// created.
class SettingsManager : public engine::Component {
  public:
    struct Switches {
        bool sound = true;
        bool vibration = true;
        bool reducedMotion = false;  // no camera shake, wobble or jolt
        bool shapeCues = false;      // star marks on end points
        bool leftHanded = false;     // corner buttons mirrored
        bool ghostTrails = true;     // the last attempts' paths drawn faintly on the board
        bool operator==(const Switches&) const = default;
    };

    static inline engine::Handle<SettingsManager> _instance;
    static SettingsManager* Instance() { return _instance.get(); }

    bool Sound() const { return switches_.sound; }
    bool Vibration() const { return switches_.vibration; }
    bool ReducedMotion() const { return switches_.reducedMotion; }
    bool ShapeCues() const { return switches_.shapeCues; }
    bool LeftHanded() const { return switches_.leftHanded; }
    bool GhostTrails() const { return switches_.ghostTrails; }
    void SetSound(bool on) { Change(&Switches::sound, on); }
    void SetVibration(bool on) { Change(&Switches::vibration, on); }
    void SetReducedMotion(bool on) { Change(&Switches::reducedMotion, on); }
    void SetShapeCues(bool on) { Change(&Switches::shapeCues, on); }
    void SetLeftHanded(bool on) { Change(&Switches::leftHanded, on); }
    void SetGhostTrails(bool on) { Change(&Switches::ghostTrails, on); }
    const Switches& switches() const { return switches_; }

    // What the store holds; a switch it lacks, or holds as something other than a number, is at
    // its default.
    static Switches Read(const engine::IPreferenceStore& store);
    static void Write(engine::IPreferenceStore& store, const Switches& switches);
    // The live instance's switches, or the stored ones when the scene has none: what a full save,
    // which clears the store first, writes back.
    static Switches Current(const engine::IPreferenceStore& store);

    void Awake() override;

  private:
    void Change(bool Switches::*which, bool on);
    Switches switches_;
};

}  // namespace controller
