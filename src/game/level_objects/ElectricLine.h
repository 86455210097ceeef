#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "game/shared/ITriggerable.h"

namespace engine {
class LineRenderer;
}

namespace interaction {

// The crackling line between a live polar and one of its children: a line renderer drawn anew
// every frame with jittering inner points, and a trigger volume stretched between the posts
// that destroys any carrom entering it.
class ElectricLine : public engine::Component, public ITriggerable {
  public:
    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::Vector3 startPosition{0, 0, 0};
    engine::Vector3 endPosition{0, 0, 0};

    void Awake() override;
    void Update() override;
    // Places the line between the two positions (world units).
    void UpdateElectric(const engine::Vector3& start, const engine::Vector3& end);
    // Draws the points for this frame.
    void Redraw();
    void TriggerAction(player::Player& other) override;

  private:
    engine::RandomSource random_;
};

}  // namespace interaction
