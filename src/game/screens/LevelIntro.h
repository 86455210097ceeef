#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TemplateRef.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace gui {

// What the play page shows as a level starts: the level's tip, which fades out after a few
// seconds of play, and on a tutorial level the finger pulling over and over. Both go as soon
// as the player's first pull starts.
class LevelIntro : public engine::Component {
  public:
    static constexpr float TIP_SECONDS = 4.0f;  // game time, so a pause does not use it up
    static constexpr float FADE = 0.4f;

    engine::Handle<engine::Text> tip;
    engine::Handle<engine::Image> band;  // behind the tip, so it reads over any board
    // A fresh finger for every start, so its gesture begins from the top.
    engine::TemplateRef finger;

    static inline engine::Handle<LevelIntro> _instance;
    static LevelIntro* Instance() { return _instance.get(); }

    void Awake() override;
    void Update() override;
    // Shows the tip and finger of the level being played; called whenever it is loaded or
    // retried.
    void Begin();

  private:
    engine::Routine ShowTip();
    engine::Routine FadeTip();
    void SetTipAlpha(float alpha);
    void HideTip();
    void RemoveFinger();

    engine::Handle<engine::GameObject> shownFinger;
    float bandAlpha = 1;  // as authored
    bool untilPull = false;
};

}  // namespace gui
