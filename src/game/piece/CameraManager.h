#pragma once

#include "engine/math/Vector.h"

namespace camera {

// The offsets that follow the pull and the carrom's speed.
struct CameraManagerPull {
    float dragZoom = 0;      // height offset from the pull: 0 .. -24
    float velocityZoom = 0;  // height offset from the carrom's speed: 0 .. 24
    float cameraShake = 0;   // amplitude of the position jitter: 0 .. 2
    float dragX = 0;         // rotation offsets added to the rest rotation
    float dragZ = 0;
};
// Everything CameraManager keeps for one run, created and reset as a whole.
struct CameraManagerState {
    CameraManagerPull pull;
    float cameraJigger = 0;                  // strength of the wobble about the vertical axis
    float indicatorJigger = 0;               // strength of the carrom effect's pulse
    engine::Vector3 controlVector{0, 0, 0};  // pan offset of the camera's target
};

// Values shared by the game and read by the camera; every one starts at zero.
class CameraManager {
  public:
    using State = CameraManagerState;
    static inline State state;

    static inline float& dragZoom = state.pull.dragZoom;
    static inline float& velocityZoom = state.pull.velocityZoom;
    static inline float& cameraShake = state.pull.cameraShake;
    static inline float& dragX = state.pull.dragX;
    static inline float& dragZ = state.pull.dragZ;
    static inline float& cameraJigger = state.cameraJigger;
    static inline float& indicatorJigger = state.indicatorJigger;
    static inline engine::Vector3& controlVector = state.controlVector;

    // Clears the pull's offsets; the jiggers and the pan stay.
    static void Reset() { state.pull = CameraManagerPull{}; }
};

}  // namespace camera
