/*
 * Turns Bullet's debug callbacks into engine calls: lines go to the sink with full opacity,
 * contact points become lines, and warnings go to the log.
 */
#include "engine/physics/detail/DebugLineDrawer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine {

void DebugLineDrawer::drawLine(const btVector3& from, const btVector3& to, const btVector3& color) {
    sink_(FromBullet(from), FromBullet(to), Color(color.x(), color.y(), color.z(), 1.0f));
}

void DebugLineDrawer::drawContactPoint(const btVector3& point, const btVector3& normal, btScalar,
                                       int, const btVector3& color) {
    // The line is 0.2 units long for a unit normal, whatever the contact's distance.
    drawLine(point, point + normal * 0.2f, color);
}

void DebugLineDrawer::reportErrorWarning(const char* warning) {
    Log::Warning(std::string("physics: ") + warning);
}

}  // namespace engine
