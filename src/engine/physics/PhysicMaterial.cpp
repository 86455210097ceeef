/*
 * Combines one surface value of two touching colliders under the stronger of their two rules.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

float PhysicMaterial::Combine(float a, PhysicMaterialCombine ruleA, float b,
                              PhysicMaterialCombine ruleB) {
    // std::max compares the enumerators' order of declaration, so reordering them changes which
    // rule wins. Average against Maximum on 0.2 and 0.6 gives 0.6.
    switch (std::max(ruleA, ruleB)) {
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
        case PhysicMaterialCombine::Average:
            break;
    }
    return (a + b) * 0.5f;
}

}  // namespace engine
