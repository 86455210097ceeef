#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// JSON values keep the order their keys were written in, so dumps read like their sources.
using Json = nlohmann::ordered_json;

}  // namespace engine
