/*
 * Finds contacts between a cylinder and a box in the box's frame, where one signed distance across
 * the shared axis and one along it decide between edge, side and face contacts. Register installs
 * two creation functions, one per pair order, and the swapped flag they pass on lets Exact work as
 * cylinder against box either way. processCollision points the result at the manifold, tries
 * Exact, and hands the pair to fallback_ when that returns false, so both routes fill the same
 * manifold.
 */
#include "engine/physics/detail/CylinderBoxAlgorithm.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>

#include "engine/physics/detail/DiscSweep.h"

namespace engine {

namespace {

btGjkEpaPenetrationDepthSolver& DepthSolver() {
    static btGjkEpaPenetrationDepthSolver solver;  // holds no state
    return solver;
}

btPersistentManifold* NewManifold(const btCollisionAlgorithmConstructionInfo& ci,
                                  const btCollisionObjectWrapper* w0,
                                  const btCollisionObjectWrapper* w1) {
    // A manifold that comes with ci is borrowed. One obtained from the dispatcher is owned, which
    // ownManifold_ records so that the destructor releases it.
    if (ci.m_manifold)
        return ci.m_manifold;
    return ci.m_dispatcher1->getNewManifold(w0->getCollisionObject(), w1->getCollisionObject());
}

}  // namespace

// Members initialise in declaration order, so manifold_ is already set when fallback_ receives it.
CylinderBoxAlgorithm::CylinderBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                           const btCollisionObjectWrapper* w0,
                                           const btCollisionObjectWrapper* w1, bool swapped)
    : btActivatingCollisionAlgorithm(ci, w0, w1),
      manifold_(NewManifold(ci, w0, w1)),
      ownManifold_(!ci.m_manifold),
      swapped_(swapped),
      fallback_(manifold_, ci, w0, w1, &DepthSolver(), 0, 3) {}

CylinderBoxAlgorithm::~CylinderBoxAlgorithm() {
    if (ownManifold_ && manifold_)
        m_dispatcher->releaseManifold(manifold_);
}

void CylinderBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_ && ownManifold_)
        manifolds.push_back(manifold_);
}

void CylinderBoxAlgorithm::processCollision(const btCollisionObjectWrapper* w0,
                                            const btCollisionObjectWrapper* w1,
                                            const btDispatcherInfo& info,
                                            btManifoldResult* result) {
    const btCollisionObjectWrapper* cylinder = swapped_ ? w1 : w0;
    const btCollisionObjectWrapper* box = swapped_ ? w0 : w1;
    result->setPersistentManifold(manifold_);
    if (!Exact(cylinder, box, result)) {
        fallback_.processCollision(w0, w1, info, result);
        return;
    }
    // Measures the cached points again at the current poses and drops those that have separated or
    // drifted too far.
    if (ownManifold_ && manifold_->getNumContacts())
        result->refreshContactPoints();
}

// False when the axes are not shared.
bool CylinderBoxAlgorithm::Exact(const btCollisionObjectWrapper* cylinderWrap,
                                 const btCollisionObjectWrapper* boxWrap,
                                 btManifoldResult* result) const {
    const auto& cylinder = static_cast<const btCylinderShape&>(*cylinderWrap->getCollisionShape());
    const auto& box = static_cast<const btBoxShape&>(*boxWrap->getCollisionShape());
    const btTransform& cylinderPose = cylinderWrap->getWorldTransform();
    const btTransform& boxPose = boxWrap->getWorldTransform();
    int up = cylinder.getUpAxis();
    int k = DiscSweep::SharedAxis(boxPose.getBasis(), cylinderPose.getBasis().getColumn(up));
    if (k < 0)
        return false;
    // The two axes across k, in cyclic order: k = 1 gives i = 2 and j = 0.
    int i = (k + 1) % 3, j = (k + 2) % 3;
    btVector3 size = cylinder.getHalfExtentsWithMargin();
    float height = size[up];
    float radius = size[(up + 1) % 3];
    btVector3 h = box.getHalfExtentsWithMargin();
    btVector3 c = boxPose.invXform(cylinderPose.getOrigin());

    // Across the shared axis: the circle against the rectangle.
    float qi = c[i], qj = c[j];
    float ci = std::clamp(qi, -h[i], h[i]), cj = std::clamp(qj, -h[j], h[j]);
    // Clamping leaves a centre within the rectangle unchanged. Such a centre would have length 0
    // and no direction to divide out, so it takes the other branch.
    bool outside = ci != qi || cj != qj;
    float across;            // signed distance of the circle from the rectangle
    float ni = 0, nj = 0;    // its direction, from the box outwards
    float si = ci, sj = cj;  // the nearest point of the rectangle's outline
    if (outside) {
        float di = qi - ci, dj = qj - cj;
        float length = std::sqrt(di * di + dj * dj);
        across = length - radius;
        ni = di / length;
        nj = dj / length;
    } else {
        // The way out is through the nearer side. With h = (2, 1), centre (1.5, 0) and radius 0.5,
        // toI = 0.5 beats toJ = 1, so across is -1, the normal is +i and si is 2.
        float toI = h[i] - std::fabs(qi), toJ = h[j] - std::fabs(qj);
        if (toI <= toJ) {
            across = -toI - radius;
            ni = qi < 0 ? -1.0f : 1.0f;
            si = ni * h[i];
        } else {
            across = -toJ - radius;
            nj = qj < 0 ? -1.0f : 1.0f;
            sj = nj * h[j];
        }
    }
    // Along it: the two intervals.
    float side = c[k] < 0 ? -1.0f : 1.0f;
    // Negative when the intervals overlap: c[k] = 1.4, h[k] = 1 and height = 0.5 give -0.1.
    float along = std::fabs(c[k]) - (h[k] + height);

    // Gaps up to this limit still give a point, with a positive distance; the result's threshold
    // widens it for closest-point queries.
    float limit =
        manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
    auto add = [&](float pi, float pj, float pk, float ni_, float nj_, float nk, float distance) {
        if (distance > limit)
            return;
        btVector3 point, normal;
        point[i] = pi;
        point[j] = pj;
        point[k] = pk;
        normal[i] = ni_;
        normal[j] = nj_;
        normal[k] = nk;
        btVector3 onBox = boxPose * point;
        btVector3 out = boxPose.getBasis() * normal;  // from the box towards the cylinder
        // Bullet takes the point on the second body and the normal from there towards the first.
        // With the box first, the normal is therefore reversed and the point moved by distance
        // onto the cylinder.
        if (!swapped_) {
            result->addContactPoint(out, onBox, distance);
        } else {
            result->addContactPoint(-out, onBox + out * distance, distance);
        }
    };

    if (across > 0 && along > 0) {
        // Apart both ways: the rim's edge nearest the box's edge.
        float distance = std::sqrt(across * across + along * along);
        // The two gaps are legs of a right triangle: 0.3 across and 0.4 along give distance 0.5
        // and normal parts 0.6 and 0.8.
        add(si, sj, side * h[k], ni * across / distance, nj * across / distance,
            side * along / distance, distance);
    } else if (across > along) {
        // Against a side: the stretch of the rim line the two share along the axis, by its ends
        // so that the contact holds against tipping.
        float lo = std::max(c[k] - height, -h[k]);
        float hi = std::min(c[k] + height, h[k]);
        add(si, sj, lo, ni, nj, 0, across);
        if (hi > lo)
            add(si, sj, hi, ni, nj, 0, across);
    } else {
        // On a face: the nearest point of the face, and the rim's extremes that lie over it.
        float pk = side * h[k];
        // Here across is at most 0, so the clamped point is still within the circle.
        if (outside)
            add(ci, cj, pk, 0, 0, side, along);
        const float rim[4][2] = {{radius, 0}, {-radius, 0}, {0, radius}, {0, -radius}};
        for (const auto& r : rim) {
            // Extremes past the face are pulled back to its border and kept if still within the
            // circle. With radius 1, h[i] = 2 and qi = 2.5, the extreme at +j moves to i = 2, so
            // its squared distance is 0.25 + 1 and it is dropped. The factor 1.0001 allows for
            // rounding of unmoved extremes, which lie exactly on the rim.
            float pi = std::clamp(qi + r[0], -h[i], h[i]);
            float pj = std::clamp(qj + r[1], -h[j], h[j]);
            float di = pi - qi, dj = pj - qj;
            if (di * di + dj * dj <= radius * radius * 1.0001f)
                add(pi, pj, pk, 0, 0, side, along);
        }
    }
    return true;
}

btCollisionAlgorithm* CylinderBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
    const btCollisionObjectWrapper* w1) {
    // Bullet destroys algorithms in place and returns their memory to the dispatcher, so it has to
    // come from there.
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CylinderBoxAlgorithm));
    return new (memory) CylinderBoxAlgorithm(ci, w0, w1, m_swapped);
}

void CylinderBoxAlgorithm::Register(btCollisionDispatcher& dispatcher) {
    // Static because the dispatcher keeps bare pointers to them; they hold only the swapped flag,
    // so several dispatchers can share them.
    static CreateFunc cylinderFirst(false);
    static CreateFunc boxFirst(true);
    // Trigger overlaps (closest-point queries) use it too, so they agree with the contacts.
    dispatcher.registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                           &cylinderFirst);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE,
                                           &boxFirst);
    dispatcher.registerClosestPointsCreateFunc(CYLINDER_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                               &cylinderFirst);
    dispatcher.registerClosestPointsCreateFunc(BOX_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE,
                                               &boxFirst);
}

}  // namespace engine
