#pragma once

#include <any>
#include <concepts>
#include <string_view>

#include "engine/math/Vector.h"

namespace transformation {

// The value types a transformation snapshot is built for: nothing beyond the counters (blowers
// and polars carry std::any), an opacity, a rotation, and a position or scale.
template <class T>
concept TransformationValue = std::same_as<T, std::any> || std::same_as<T, float> ||
    std::same_as<T, engine::Quaternion> || std::same_as<T, engine::Vector3>;

// The name a type check reports.
template <TransformationValue T>
constexpr std::string_view ValueTypeName() {
    if constexpr (std::same_as<T, std::any>)
        return "std::any";
    else if constexpr (std::same_as<T, float>)
        return "float";
    else if constexpr (std::same_as<T, engine::Quaternion>)
        return "engine::Quaternion";
    else
        return "engine::Vector3";
}

// A snapshot of one transformation: the two ends of the current step, the kind's switch and
// where in its sequence it stands. A plain record; whoever asked for it owns it.
template <TransformationValue T>
struct TransformationData {
    T starting{};  // zero, or none, where a constructor does not take it
    T destination{};
    bool stat = false;  // collider on, triggered: for the kinds that have such a switch
    float currentTime = 0;
    int currentSequence = 0;

    TransformationData() = default;
    TransformationData(T starting, T destination, bool stat, float currentTime, int currentSequence)
        : starting(std::move(starting)),
          destination(std::move(destination)),
          stat(stat),
          currentTime(currentTime),
          currentSequence(currentSequence) {}
    TransformationData(T starting, T destination, float currentTime, int currentSequence)
        : starting(std::move(starting)),
          destination(std::move(destination)),
          currentTime(currentTime),
          currentSequence(currentSequence) {}
    TransformationData(bool stat, float currentTime, int currentSequence)
        : stat(stat), currentTime(currentTime), currentSequence(currentSequence) {}
    TransformationData(float currentTime, int currentSequence)
        : currentTime(currentTime), currentSequence(currentSequence) {}
};

}  // namespace transformation
