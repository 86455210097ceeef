#include "game/level_objects/ACheckPoint.h"

#include "engine/core/Transform.h"
#include "game/piece/CameraManager.h"

namespace interaction {

void ACheckPoint::Awake() {
    // Carroms always spawn at height 0.25, whatever the marker's own height.
    rawPosition = transform().position();
    respawnPosition = {rawPosition.x, 0.25f, rawPosition.z};
}

void ACheckPoint::PanCamera() const {
    camera::CameraManager::controlVector = cameraPan;
}

}  // namespace interaction
