#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

class btCollisionDispatcher;

namespace engine {

// Contacts between a cylinder and a box whose axes it shares (a disc on the floor or against a
// wall turned about the vertical), computed exactly: in the box's frame the two are a circle
// and a rectangle across the shared axis and two intervals along it, so the separation is
// exact and the normal is the way out of least depth. Bullet's general convex test (GJK with
// EPA) reports wrong distances in a few percent of poses against very long boxes; it is still
// used for the poses this one does not solve (a tilted cylinder).
class CylinderBoxAlgorithm : public btActivatingCollisionAlgorithm {
  public:
    CylinderBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                         const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                         bool swapped);
    ~CylinderBoxAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        explicit CreateFunc(bool swapped) { m_swapped = swapped; }
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* w0,
                                                       const btCollisionObjectWrapper* w1) override;
    };
    // Makes `dispatcher` use this algorithm for both orders of the pair.
    static void Register(btCollisionDispatcher& dispatcher);

  private:
    bool Exact(const btCollisionObjectWrapper* cylinder, const btCollisionObjectWrapper* box,
               btManifoldResult* result) const;

    btPersistentManifold* manifold_ = nullptr;
    bool ownManifold_ = false;
    bool swapped_;
    btConvexConvexAlgorithm fallback_;
};

}  // namespace engine
