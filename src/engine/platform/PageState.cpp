/*
 * Drops the dump function it is given without calling it.
 */
#include "engine/platform/PageState.h"

namespace engine {

void ExposeStateToPage(std::function<std::string()>) {}

}  // namespace engine
