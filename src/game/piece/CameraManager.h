#pragma once

#include "engine/math/Vector.h"

namespace camera {

// Values shared by the game and read by the camera; every one starts at zero.
class CameraManager {
  public:
    static inline float dragZoom = 0;      // height offset from the pull: 0 .. -24
    static inline float velocityZoom = 0;  // height offset from the carrom's speed: 0 .. 24
    static inline float cameraShake = 0;   // amplitude of the position jitter: 0 .. 2
    static inline float dragX = 0;         // rotation offsets added to the rest rotation
    static inline float dragZ = 0;
    static inline float cameraJigger = 0;     // strength of the wobble about the vertical axis
    static inline float indicatorJigger = 0;  // strength of the carrom effect's pulse
    static inline engine::Vector3 controlVector{0, 0, 0};  // pan offset of the camera's target

    // Clears the pull's offsets; the jiggers and the pan stay.
    static void Reset();
};

}  // namespace camera
