#pragma once

#include <functional>
#include <string>

namespace engine {

// Lets the page around the game (in the browser) read the game's state: `dump` gives it as the
// JSON text a `--state` file holds, read by the page's `window.flickboard.state()`. Nothing to
// do on the desktop, where the dump is a file.
void ExposeStateToPage(std::function<std::string()> dump);

}  // namespace engine
