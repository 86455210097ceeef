#include "app/Runner.h"

#include <memory>

#include "app/GameSession.h"

#include "engine/platform/FrameLoop.h"
#include "engine/platform/PageState.h"

namespace app {

int Run(const Options& options) {
    std::shared_ptr<GameSession> session = GameSession::Start(options);
    if (!session)
        return 1;
    engine::ExposeStateToPage([weak = std::weak_ptr<GameSession>(session)] {
        auto running = weak.lock();
        return running ? running->StateDump() : std::string("null");
    });
    // The loop's functions own the session: in the browser, this stack does not outlive Run.
    return engine::RunFrameLoop([session](float realDt) { return session->Frame(realDt); },
                                [session] { return session->Finish(); }, session->realTime());
}

}  // namespace app
