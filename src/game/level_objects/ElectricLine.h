#pragma once

#include <memory>
#include <optional>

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
//
// The points are only worked out when something looks at them: a frame nobody draws counts the
// random numbers its points would have taken, and the next look skips those and draws the last
// frame's points, so the line and its stream are the same as if every frame had been drawn.
class ElectricLine : public engine::Component, public ITriggerable {
  public:
    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::Vector3 startPosition{0, 0, 0};
    engine::Vector3 endPosition{0, 0, 0};

    void Awake() override;
    void Update() override;
    // Places the line between the two positions (world units).
    void UpdateElectric(const engine::Vector3& start, const engine::Vector3& end);
    // Brings the points up to this frame (the renderer does before drawing them).
    void Redraw();
    void TriggerAction(player::Player& other) override;

  private:
    // A frame's points not worked out yet: where the line ran then, and the numbers they take.
    struct Unseen {
        engine::Vector3 start;
        engine::Vector3 end;
        int draws;
    };
    // The points' stream and what it still owes, shared with the line renderer's hook: the
    // renderer can catch up after this component is gone, and nothing catches up for nobody.
    struct Jitter {
        engine::RandomSource random;
        std::optional<Unseen> unseen;  // the last frame's points, while nobody has looked
        long long skipped = 0;         // numbers of the frames before it, never looked at
        void CatchUp(engine::LineRenderer& line);
    };

    std::shared_ptr<Jitter> jitter_ = std::make_shared<Jitter>();
};

}  // namespace interaction
