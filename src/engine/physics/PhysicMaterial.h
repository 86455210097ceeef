#pragma once

#include <string_view>
#include <utility>

#include "engine/data/FieldTable.h"

namespace engine {

// How the values of two touching colliders are combined.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

template <>
struct EnumNames<PhysicMaterialCombine> {
    static constexpr std::pair<std::string_view, PhysicMaterialCombine> values[] = {
        {"Average", PhysicMaterialCombine::Average},
        {"Minimum", PhysicMaterialCombine::Minimum},
        {"Multiply", PhysicMaterialCombine::Multiply},
        {"Maximum", PhysicMaterialCombine::Maximum}};
};

// Surface values of a collider. When two colliders touch, each value is combined by a rule;
// if the two sides ask for different rules, the later one in Average < Minimum < Multiply <
// Maximum wins. A body made of several colliders uses the material of its first solid one.
struct PhysicMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;  // 0: no bounce, 1: elastic
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static float Combine(float a, PhysicMaterialCombine ruleA, float b,
                         PhysicMaterialCombine ruleB);

    static void Describe(FieldTable<PhysicMaterial>& fields) {
        fields.Field("friction", &PhysicMaterial::friction)
            .Field("bounciness", &PhysicMaterial::bounciness)
            .Field("frictionCombine", &PhysicMaterial::frictionCombine)
            .Field("bounceCombine", &PhysicMaterial::bounceCombine);
    }
};

}  // namespace engine
