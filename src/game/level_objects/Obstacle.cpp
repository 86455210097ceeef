/*
 * Destroys the carrom that enters, after a vibration and a camera shake, with no check that it is
 * still active.
 */
#include "game/level_objects/Obstacle.h"

#include "game/audio/Vibration.h"
#include "game/piece/CameraManager.h"
#include "game/piece/Player.h"

namespace interaction {

void Obstacle::TriggerAction(player::Player& other) {
    controller::Vibration::Vibrate(20);
    camera::CameraManager::cameraJigger += 15;
    other.SelfSoftDestruct();
}

}  // namespace interaction
