#pragma once

namespace engine {

// Makes Bullet combine friction and bounciness by the colliders' material rules
// (PhysicMaterial) instead of multiplying them. Objects that are not ours keep Bullet's rule.
void InstallMaterialCombiner();

}  // namespace engine
