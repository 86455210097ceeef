#pragma once

#include <algorithm>
#include <compare>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Two colliders, ordered by instance id so that a pair has one identity and pairs sort the same
// way in every run. The ids are kept with the pair, so a pair whose collider has gone can still be
// sorted and recognised until it is dropped.
struct ColliderPair {
    Collider* a = nullptr;  // the lower instance id
    Collider* b = nullptr;
    int idA = 0;
    int idB = 0;

    static ColliderPair Of(Collider& x, Collider& y) {
        int ix = x.GetInstanceID();
        int iy = y.GetInstanceID();
        return ix < iy ? ColliderPair{&x, &y, ix, iy} : ColliderPair{&y, &x, iy, ix};
    }
    std::strong_ordering operator<=>(const ColliderPair& o) const {
        if (auto c = idA <=> o.idA; c != 0)
            return c;
        return idB <=> o.idB;
    }
    bool operator==(const ColliderPair& o) const { return idA == o.idA && idB == o.idB; }
};

// Drops from `pairs` every pair that involves a collider of `ids`, then empties `ids`.
inline void DropPairsOf(std::vector<int>& ids, std::vector<ColliderPair>& pairs) {
    if (ids.empty())
        return;
    std::sort(ids.begin(), ids.end());
    std::erase_if(pairs, [&](const ColliderPair& p) {
        return std::binary_search(ids.begin(), ids.end(), p.idA) ||
               std::binary_search(ids.begin(), ids.end(), p.idB);
    });
    ids.clear();
}

}  // namespace engine
