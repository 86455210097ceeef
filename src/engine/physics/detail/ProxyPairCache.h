#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

// Bullet's hashed pair cache, which also knows each proxy's partners, so that taking an object
// out of the world touches its own pairs rather than walking every pair of the world (twice).
// Its pairs are cleaned and removed in the order Bullet's walk would take them, which keeps the
// pair and manifold order, and so every later step, as it was.
class ProxyPairCache : public btHashedOverlappingPairCache {
  public:
    ProxyPairCache();
    ProxyPairCache(const ProxyPairCache&) = delete;
    ProxyPairCache& operator=(const ProxyPairCache&) = delete;

    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                               btDispatcher* dispatcher) override;

  private:
    // Told of every pair the cache adds or removes.
    class Partners : public btOverlappingPairCallback {
      public:
        btBroadphasePair* addOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1) override;
        void* removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1,
                                    btDispatcher*) override;
        void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}
        const std::unordered_set<btBroadphaseProxy*>* Of(btBroadphaseProxy* proxy) const;

      private:
        // A set each: a floor may hold thousands of pairs.
        std::unordered_map<btBroadphaseProxy*, std::unordered_set<btBroadphaseProxy*>> partners_;
    };

    // Where the proxy's pairs sit in the pair array, in ascending order (valid until the next
    // call).
    const std::vector<int>& PairIndices(btBroadphaseProxy* proxy);

    Partners partners_;
    std::vector<int> indices_;
};

}  // namespace engine
