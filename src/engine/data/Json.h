#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataError.h"

namespace engine {

// JSON values keep the order their keys were written in, so dumps read like their sources.
using Json = nlohmann::ordered_json;

// Parses `text`, read from `file`. On any fault, a syntax error, a number too large to hold or
// values nested more than 1000 deep, adds one error giving its line and column and returns
// nothing.
std::optional<Json> ParseJson(const std::string& file, const std::string& text,
                              std::vector<DataError>& errors);

}  // namespace engine
