#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}
class CoinsCountUpdate;

// A button of the skin page: sells one carrom skin for coins (after the player confirms), and
// once owned puts it on. Its label says what a press does: the price, "wear" or "worn".
class SkinButton : public engine::Component {
  public:
    std::string skin;
    int cost = 0;
    engine::Handle<CoinsCountUpdate> coinsCount;
    engine::Handle<engine::Text> label;

    void Start() override;
    void Update() override;
    void Trigger();
    void Buy();
    void UpdateLabel();

  private:
    int revision_ = -1;
};
