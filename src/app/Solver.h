#pragma once

#include "app/CommandLine.h"

namespace app {

// `flickboard solve CHAPTER/N`: searches flick sequences on the headless game for the most
// stars, writes the best as an input script and prints a report. Returns the exit code: 0 when
// the stars asked for were reached, 1 otherwise.
int RunSolve(const Options& options);

}  // namespace app
