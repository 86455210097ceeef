/*
 * Keeps the latest log lines and shows them in a text label. The listener added in Awake only
 * queues a line; Update works the queue on the main thread, where OnLogged appends the line, trims
 * the list and redraws the label.
 */
#include "game/diagnostics/AppDebugLogger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/diagnostics/AppDebug.h"

namespace VantrelLib::Game::Debugging {

void AppDebugLogger::Awake() {
    // Raised on the logging thread: only queue, the label is the main thread's.
    subscription_ = AppDebug::AddLogged([this](const std::string& line) {
        queueLog.AddEntry([this](std::string queued) { OnLogged(queued); }, line);
    });
    logList.clear();
    sb.str("");
    DisplayTo();
}

void AppDebugLogger::Update() {
    queueLog.UpdateQueue();
}

void AppDebugLogger::OnDestroy() {
    // The listener captures this object, so it has to be removed before the object goes. The -1
    // set afterwards makes a second call harmless.
    if (subscription_ >= 0)
        AppDebug::RemoveLogged(subscription_);
    subscription_ = -1;
}

// Empties the list only; the label keeps its old text until DisplayTo runs, either by a direct
// call or with the next line.
void AppDebugLogger::Clear() {
    logList.clear();
}

void AppDebugLogger::DisplayTo() {
    sb.str("");
    for (const std::string& line : logList)
        sb << line << '\n';
    if (engine::Text* label = txtLog.get())
        label->SetText(sb.str());
}

void AppDebugLogger::TogglePanel() {
    engine::Text* label = txtLog.get();
    // The parent is switched rather than the label, so whatever else sits in the panel goes with
    // it.
    engine::Transform* panel = label ? label->transform().parent() : nullptr;
    if (panel)
        panel->gameObject().SetActive(!panel->gameObject().activeSelf());
}

void AppDebugLogger::OnLogged(const std::string& line) {
    logList.push_back(line);
    // Trimming from the front keeps the newest lines: with a limit of 20, the 21st line pushes out
    // the first. The loop also catches up when the limit has been lowered meanwhile.
    while (static_cast<int>(logList.size()) > logMaxCount)
        logList.erase(logList.begin());
    DisplayTo();
}

}  // namespace VantrelLib::Game::Debugging
