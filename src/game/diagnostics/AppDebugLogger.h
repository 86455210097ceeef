#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ads/ActionQueue.h"

namespace engine {
class Text;
}

namespace VantrelLib::Game::Debugging {

// The on-screen log panel: the last `logMaxCount` lines raised by AppDebug, oldest first. Lines
// may come from any thread; they are queued there and reach the label on the main thread, one
// per frame.
class AppDebugLogger : public engine::Component {
  public:
    int logMaxCount = 20;
    engine::Handle<engine::Text> txtLog;
    std::vector<std::string> logList;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Clear();
    void DisplayTo();
    // Shows or hides the label's panel (a key binding's way to open the log).
    void TogglePanel();

  private:
    void OnLogged(const std::string& line);

    ActionQueue<std::string> queueLog;
    std::ostringstream sb;
    int subscription_ = -1;
};

}  // namespace VantrelLib::Game::Debugging
