#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LevelSimulation.h"
#include "app/SurveyGrid.h"
#include "engine/data/Json.h"

namespace app {

// `flickboard solve CHAPTER/N --survey`: plays a grid of first flicks on a level, each followed
// by the rest of the level's recorded solution when it has more moves, and reports for each star
// count the share of the grid that earns it and how wide a window around the best shot still
// does. Returns the exit code: 0 when the grid was played (and written where asked), 1 when it
// could not be written or the level's solution cannot be played on, 2 when there is no such
// level.
int RunSurvey(const Options& options);

// The flicks after the first of a solution script, as the solver wrote them for a screen of
// `width` x `height` pixels (none when it has one flick); nothing, with `fault` saying why, when
// the script has no steps or a drag that is not one.
std::optional<std::vector<Shot>> SolutionContinuation(const engine::Json& script, int width,
                                                      int height, std::string& fault);

// The survey as the JSON that `--out` writes.
engine::Json SurveyJson(const std::string& level, const SurveyGrid& grid,
                        const SurveySummary& summary);

}  // namespace app
