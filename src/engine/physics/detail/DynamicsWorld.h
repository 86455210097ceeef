#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine {

// Bullet's world with our own continuous collision for discs. Bullet sweeps a sphere only for
// steps longer than a threshold and, before the solver, turns what the sweep finds into
// predictive contacts that cap the approach speed with no bounce, so a wall gives back a share
// of the speed that depends on where in the step the hit falls. Here every upright disc with
// continuous collision is swept exactly (DiscSweep) after the solver, at any speed, against
// static and kinematic objects and, by relative motion, against the other moving bodies; a body
// that would touch something within the step stops where it touches, keeping its velocity, so
// the next step's contact bounces it with the full restitution. Other bodies keep Bullet's
// sweep.
class DynamicsWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Deeper than this at the end of a step is stopped short; the contact solver resolves less.
    static constexpr float ALLOWED_SINK = 0.005f;
    // Whether `body` is swept by us rather than by Bullet.
    static bool SweptByUs(const btRigidBody& body);

    // As Bullet's, but each moving body remembers its place in the list of moving bodies (in
    // its second user index), so that taking it out needs no search.
    void addRigidBody(btRigidBody* body) override;
    void removeRigidBody(btRigidBody* body) override;
    // As Bullet's, which refreshes the bounds of active objects only, but over the moving bodies
    // instead of every object: only those are ever active here (static bodies are added asleep,
    // trigger volumes are put to sleep). They are taken in the order of the object list, as
    // Bullet's walk takes them, so that pairs are found in the same order.
    void updateAabbs() override;

    // A static or kinematic object a mover may meet, with its volume in the broadphase's tree.
    struct Fixed {
        btCollisionObject* object;
        btDbvtVolume volume;
        // The mover's fraction when this object was last found not to stop it (-1: not so):
        // while the fraction stays, it still does not.
        float passedAt;
    };

  protected:
    void integrateTransforms(btScalar timeStep) override;
    // As Bullet's, over the moving bodies only instead of every object: a kinematic body is
    // always among them (it is added as one).
    void saveKinematicState(btScalar timeStep) override;

  private:
    // Another mover a mover may meet; the fractions of both when it was last found not to
    // stop either (-1: not so).
    struct Neighbour {
        std::size_t other;
        float passedAt, otherPassedAt;
    };
    struct Mover {
        btRigidBody* body;
        btVector3 motion;
        btVector3 lo, hi;  // the bounds of the whole motion
        float fraction;
        bool swept;
        // Its ranges in neighbours_ (the movers whose motions' bounds meet its own) and fixed_.
        std::size_t firstNeighbour, endNeighbour;
        std::size_t firstFixed, endFixed;
    };
    bool ClampPair(Mover& mover, btCollisionObject& other, Mover* otherMover);
    // Bodies kept apart (PhysicsWorld::KeepApart) do not stop each other either; the world's
    // dispatcher is an ApartDispatcher.
    bool KeptApart(const btCollisionObject& x, const btCollisionObject& y) const;
    void ClampMotions(btScalar timeStep);
    void FindMoverNeighbours(btOverlapFilterCallback* filter);
    // Whether every object the mover may meet was found not to stop it at the fractions they
    // have now.
    bool AllPassed(const Mover& mover) const;
    void LookAtMovingSet();
    void FindFixed(const btVector3& lo, const btVector3& hi, btBroadphaseAabbCallback& collector);

    struct Saved {
        btRigidBody* body;
        btVector3 linear, angular;
    };
    std::vector<Mover> movers_;
    // The movers' whole motions' bounds, sorted by their lower x.
    struct Bounds {
        float lo[3], hi[3];
        std::size_t mover;
    };
    std::vector<Bounds> sorted_;
    std::vector<std::pair<std::size_t, std::size_t>> moverPairs_;
    std::vector<Neighbour> neighbours_;
    std::vector<Saved> saved_;
    bool finalPass_ = false;
    std::vector<Fixed> fixed_;
    btDbvtBroadphase* broadphase_ = nullptr;
    bool movingSetHoldsFixed_ = true;
    std::vector<btRigidBody*> active_;
};

}  // namespace engine
