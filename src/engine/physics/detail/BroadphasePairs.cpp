/*
 * Queries the broadphase's trees with one proxy's bounds and offers each other proxy found to the
 * pair cache, whose filter still decides whether a pair is made.
 */
#include "engine/physics/detail/BroadphasePairs.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

namespace {

class PairCollector : public btDbvt::ICollide {
  public:
    PairCollector(btDbvtBroadphase& broadphase, btDbvtProxy& self)
        : broadphase_(broadphase), self_(self) {}
    void Process(const btDbvtNode* leaf) override {
        auto* other = static_cast<btDbvtProxy*>(leaf->data);
        // The proxy's own leaf is in one of the searched trees and meets its own volume.
        if (other == &self_)
            return;
        broadphase_.m_paircache->addOverlappingPair(&self_, other);
        ++broadphase_.m_newpairs;
    }

  private:
    btDbvtBroadphase& broadphase_;
    btDbvtProxy& self_;
};

}  // namespace

void AddPairsOf(btDbvtBroadphase& broadphase, btBroadphaseProxy& proxy) {
    auto& self = static_cast<btDbvtProxy&>(proxy);
    // Without a leaf there is no volume to search with.
    if (!self.leaf)
        return;
    PairCollector collector(broadphase, self);
    for (btDbvt& set : broadphase.m_sets)
        set.collideTV(set.m_root, self.leaf->volume, collector);
}

}  // namespace engine
