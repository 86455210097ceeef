#pragma once

namespace engine {

// How a force added to a rigid body is applied.
//   Force           a force in newtons, acting during the next physics step: dv = F * dt / m
//   Acceleration    like Force, but independent of mass: dv = a * dt
//   Impulse         an instant change of momentum: dv = J / m
//   VelocityChange  an instant change of velocity, independent of mass
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
