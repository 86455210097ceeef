#pragma once

#include "app/CommandLine.h"

namespace app {

// `flickboard lint [FILE...]`: loads each scene and level (no file: every one under the data
// folder) without running it and prints every fault as FILE: JSON-PATH: message, one a line.
// Returns 1 when there was any, else 0.
int RunLint(const Options& options);

}  // namespace app
