/*
 * Numbers objects upward from 1 and gives each its own liveness token.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), token_(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace engine
