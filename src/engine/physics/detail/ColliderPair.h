#pragma once

#include <compare>

#include "engine/physics/Collider.h"

namespace engine {

// Two colliders, ordered by instance id so that a pair has one identity and pairs sort the same
// way in every run.
struct ColliderPair {
    Collider* a = nullptr;  // the lower instance id
    Collider* b = nullptr;

    static ColliderPair Of(Collider& x, Collider& y) {
        return x.GetInstanceID() < y.GetInstanceID() ? ColliderPair{&x, &y} : ColliderPair{&y, &x};
    }
    bool Involves(const Collider& c) const { return a == &c || b == &c; }
    std::strong_ordering operator<=>(const ColliderPair& o) const {
        if (auto c = a->GetInstanceID() <=> o.a->GetInstanceID(); c != 0)
            return c;
        return b->GetInstanceID() <=> o.b->GetInstanceID();
    }
    bool operator==(const ColliderPair& o) const { return a == o.a && b == o.b; }
};

}  // namespace engine
