#include "app/Runner.h"

#include <chrono>

#include "app/GameSession.h"

namespace app {

int Run(const Options& options) {
    std::unique_ptr<GameSession> session = GameSession::Start(options);
    if (!session)
        return 1;
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    for (;;) {
        Clock::time_point now = Clock::now();
        float real = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!session->Frame(real))
            break;
    }
    return session->Finish();
}

}  // namespace app
