#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace app {

// One run of the game, from its services to its state dump, owned as a whole on the heap. A
// platform's loop starts it, calls Frame once per frame until it says the run is over, then
// Finish: the desktop loop calls it in a plain loop, the browser from its frame callback (which
// returns to the browser between frames, so nothing of the run may live on a loop's stack).
class GameSession {
  public:
    // Sets the run up as the options ask; nothing when it cannot start (the reason logged).
    static std::unique_ptr<GameSession> Start(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Runs one frame of `realDt` seconds of wall time (used only when the frames are shown in
    // real time); false once the run is over and this frame was not run.
    bool Frame(float realDt);
    // Ends the run: writes what the options ask for (recording, screenshot, state dump) and
    // returns the process exit code. After a failed frame, that frame's failure.
    int Finish();
    // Whether its frames are shown in real time, and so need the wall time.
    bool realTime() const;
    // The run's state as the `--state` dump writes it.
    std::string StateDump() const;

  private:
    struct Parts;
    explicit GameSession(const Options& options);
    bool Open();

    Options options_;
    std::unique_ptr<Parts> parts_;
    std::optional<int> frames_;  // frames to run; none: until the player quits
    int frame_ = 0;
    bool failed_ = false;
};

}  // namespace app
