/*
 * Makes this checkpoint level 0 and already triggered once the base set-up has run.
 */
#include "game/level_objects/StartingPoint.h"

namespace interaction {

void StartingPoint::Awake() {
    ACheckPoint::Awake();
    level = 0;
    triggered = true;
}

}  // namespace interaction
