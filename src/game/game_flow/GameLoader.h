#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TemplateRef.h"
#include "game/shared/GameEnums.h"

namespace engine {
class Text;
}
namespace gui {
class StartSplash;
}
namespace player {
class TouchInput;
}
namespace camera {
class CameraControl;
}
namespace transformation {
class ITransformation;
}

namespace controller {

// The scene's way into the play flow: hands the carrom template over, starts a level placed in
// the scene (debug mode), steps the animated level objects, switches the player's input, and
// offers the navigation the pages' buttons call.
class GameLoader : public engine::Component {
  public:
    engine::TemplateRef carrom;
    engine::Handle<gui::StartSplash> startSplash;
    engine::Handle<engine::Text> carromCountText;
    bool isDebug = false;
    Chapter chapterName = Chapter::Alpha;
    engine::Handle<engine::Transform> levelObject;
    std::vector<engine::Handle<transformation::ITransformation>> transformations;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void EnableGameInput();
    void EnableGameInput(bool movementEnable);
    void DisableGameInput();
    // A level is in play while the player's input is switched on.
    bool InPlay() const;
    engine::Routine ShowPlay();

    void Retry();
    void Restart();
    void NextLevel();
    void NextMainBack();
    void NextLevelBack();
    void PauseGame();
    void UnpauseGame();
    // Leaves the paused level for the pages: its play ends, and a fresh copy waits behind them.
    void QuitLevel();
    void ForceReload();

  private:
    player::TouchInput* FlickInput() const;
    camera::CameraControl* CameraControlOfMainCamera() const;
};

}  // namespace controller
