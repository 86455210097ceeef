// The browser's side of the page's state reader: flickboard_state() is exported to the page's
// script (web/game.js), which parses what it returns.
#include <emscripten.h>

#include "engine/platform/PageState.h"

namespace engine {

namespace {

std::function<std::string()>& Dump() {
    static std::function<std::string()> dump;
    return dump;
}

}  // namespace

void ExposeStateToPage(std::function<std::string()> dump) {
    Dump() = std::move(dump);
}

}  // namespace engine

// The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* flickboard_state() {
    static std::string text;
    text = engine::Dump() ? engine::Dump()() : "null";
    return text.c_str();
}
