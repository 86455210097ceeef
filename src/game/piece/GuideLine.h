#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TemplateRef.h"
#include "engine/math/Vector.h"

namespace engine {
class LineRenderer;
}

namespace player {

// The aim guide line: up to maxLineCount straight segments from the carrom's centre, bouncing
// off walls, fading out along their length.
class GuideLine : public engine::Component {
  public:
    int maxLineCount = 3;
    engine::TemplateRef line;  // one segment: an object with a line renderer
    std::vector<engine::Handle<engine::LineRenderer>> lineRenderer;

    void Start() override;
    void SetPositions(const std::vector<engine::Vector3>& positions, float distance);
    void Clear(int start);

  private:
    bool created_ = false;
};

}  // namespace player
