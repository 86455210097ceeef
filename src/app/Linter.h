#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/data/DataError.h"

namespace app {

// `flickboard lint [FILE...]`: loads each scene and level (no file: every one under the data
// folder) without running it and prints every fault as FILE: JSON-PATH: message, one a line.
// Returns 1 when there was any, else 0.
int RunLint(const Options& options);

// The faults lint finds in the level that `level` names in the catalogue of the scene
// `sceneName` (a path or a name under the data folder); nothing when the scene has no such level.
std::optional<std::vector<engine::DataError>> LintCatalogueLevel(const std::string& sceneName,
                                                                 const LevelId& level);

// Lints the level a run of `options` plays (--level's in the scene's catalogue, or the --scene
// file when it is a level) in a process of its own, so that the run starts as it would have
// without it (building leaves marks behind: the objects' numbers), and logs each fault. Returns
// how many there are, or nothing when the catalogue has no such level.
std::optional<int> LintLevelToPlay(const Options& options);

// The faults lint finds in `file` when it is a level; none when it is a scene or another
// template (or does not load: playing it says so).
std::vector<engine::DataError> LintIfLevel(const std::string& file);

}  // namespace app
