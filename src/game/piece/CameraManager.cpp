/*
 * Zeroes the pull offsets through the references into the shared state.
 */
#include "game/piece/CameraManager.h"

namespace camera {

void CameraManager::Reset() {
    dragZoom = 0;
    velocityZoom = 0;
    cameraShake = 0;
    dragX = 0;
    dragZ = 0;
}

}  // namespace camera
