#pragma once

#include "app/CommandLine.h"

namespace app {

// Sets the game up as the options ask and runs it; returns the process exit code.
int Run(const Options& options);

}  // namespace app
