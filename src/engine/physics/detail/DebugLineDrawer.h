/*
 * Declares the adapter through which Bullet's debug drawing reaches a line sink; 3D text is
 * dropped.
 */
#pragma once

#include <LinearMath/btIDebugDraw.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Hands Bullet's debug lines to a line sink.
class DebugLineDrawer : public btIDebugDraw {
  public:
    explicit DebugLineDrawer(const PhysicsWorld::LineSink& sink) : sink_(sink) {}

    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override;
    void drawContactPoint(const btVector3& point, const btVector3& normal, btScalar distance,
                          int lifeTime, const btVector3& color) override;
    void reportErrorWarning(const char* warning) override;
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { mode_ = mode; }
    int getDebugMode() const override { return mode_; }

  private:
    // Held by reference, so the sink must outlive the drawer; a temporary passed to the
    // constructor would dangle.
    const PhysicsWorld::LineSink& sink_;
    // Bullet reads these bits through getDebugMode to choose what to draw; setDebugMode replaces
    // them all.
    int mode_ = DBG_DrawWireframe | DBG_DrawContactPoints;
};

}  // namespace engine
