#include "engine/physics/detail/ProxyPairCache.h"

#include <algorithm>
#include <utility>

namespace engine {

btBroadphasePair* ProxyPairCache::Partners::addOverlappingPair(btBroadphaseProxy* p0,
                                                               btBroadphaseProxy* p1) {
    partners_[p0].insert(p1);
    partners_[p1].insert(p0);
    return nullptr;
}

void* ProxyPairCache::Partners::removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1,
                                                      btDispatcher*) {
    for (auto [self, other] : {std::pair{p0, p1}, std::pair{p1, p0}}) {
        auto it = partners_.find(self);
        if (it == partners_.end())
            continue;
        it->second.erase(other);
        if (it->second.empty())
            partners_.erase(it);
    }
    return nullptr;
}

const std::unordered_set<btBroadphaseProxy*>* ProxyPairCache::Partners::Of(
    btBroadphaseProxy* proxy) const {
    auto it = partners_.find(proxy);
    return it == partners_.end() ? nullptr : &it->second;
}

ProxyPairCache::ProxyPairCache() {
    m_ghostPairCallback = &partners_;
}

const std::vector<int>& ProxyPairCache::PairIndices(btBroadphaseProxy* proxy) {
    indices_.clear();
    if (const auto* partners = partners_.Of(proxy)) {
        const btBroadphasePair* first = &getOverlappingPairArray()[0];
        for (btBroadphaseProxy* other : *partners) {
            if (const btBroadphasePair* pair = findPair(proxy, other))
                indices_.push_back(static_cast<int>(pair - first));
        }
    }
    std::sort(indices_.begin(), indices_.end());
    return indices_;
}

// Bullet's walk cleans the proxy's pairs in array order and moves none of them.
void ProxyPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    for (int index : PairIndices(proxy))
        cleanOverlappingPair(getOverlappingPairArray()[index], dispatcher);
}

// Bullet's walk removes the proxy's pair with the lowest index, which moves the last pair of the
// array into its place, and goes on from there: when that last pair is the proxy's own, it is
// removed next from its new place.
void ProxyPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                                           btDispatcher* dispatcher) {
    const std::vector<int>& indices = PairIndices(proxy);
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    // The pairs still to remove are indices[first, end).
    std::size_t first = 0;
    std::size_t end = indices.size();
    while (first < end) {
        int index = indices[first];
        int last = pairs.size() - 1;
        btBroadphasePair& pair = pairs[index];
        removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
        if (index != last && first + 1 < end && indices[end - 1] == last) {
            --end;  // the last pair, ours too, now sits at `index`: it goes next
        } else {
            ++first;
        }
    }
}

}  // namespace engine
