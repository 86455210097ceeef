#pragma once

#include <string>

#include "app/CommandLine.h"
#include "engine/data/Json.h"

namespace app {

// `flickboard solve CHAPTER/N`: searches flick sequences on the headless game for the most
// stars, writes the best as an input script and prints a report. Returns the exit code: 0 when
// the stars asked for were reached, 1 otherwise.
int RunSolve(const Options& options);

// Writes a solution's script to `path`; false when it could not be written whole (a full disk
// refuses what is left when the file is closed).
bool WriteSolution(const std::string& path, const engine::Json& script);

}  // namespace app
