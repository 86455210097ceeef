/*
 * Draws a path of points with a pool of line renderers made once in Start. SetPositions gives each
 * pair of neighbouring points a slot, then calls Clear to hide the slots it did not reach.
 * Segments beyond the pool are not drawn.
 */
#include "game/piece/GuideLine.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"

namespace player {

void GuideLine::Start() {
    created_ = true;
    // A negative count makes an empty pool. Without a template the slots stay empty, and the null
    // checks below skip them.
    lineRenderer.assign(static_cast<std::size_t>(std::max(maxLineCount, 0)), {});
    if (!line)
        return;
    for (auto& slot : lineRenderer) {
        if (engine::GameObject* segment = scene().Instantiate(*line.get(), &transform())) {
            slot = segment->GetComponentInChildren<engine::LineRenderer>(true);
        }
    }
}

void GuideLine::SetPositions(const std::vector<engine::Vector3>& positions, float distance) {
    float alpha = 1.0f;
    int i = 0;
    for (; i + 1 < static_cast<int>(positions.size()); ++i) {
        const engine::Vector3& from = positions[static_cast<std::size_t>(i)];
        const engine::Vector3& to = positions[static_cast<std::size_t>(i) + 1];
        float s = engine::math::Distance(from, to);
        engine::Color start{1, 1, 1, alpha};
        alpha -= s / distance;
        engine::Color end{1, 1, 1, alpha};
        if (i < static_cast<int>(lineRenderer.size())) {
            if (engine::LineRenderer* segment = lineRenderer[static_cast<std::size_t>(i)].get()) {
                segment->SetPositions({from, to});
                segment->startColor = start;
                segment->endColor = end;
                segment->SetEnabled(true);
            }
        }
        distance -= s;
    }
    // Here i equals the number of segments: three points give 2, so slots from 2 on are hidden,
    // and an empty list hides them all.
    Clear(i);
}

void GuideLine::Clear(int start) {
    if (!created_)
        return;
    for (std::size_t i = static_cast<std::size_t>(std::max(start, 0)); i < lineRenderer.size();
         ++i) {
        if (engine::LineRenderer* segment = lineRenderer[i].get())
            segment->SetEnabled(false);
    }
}

}  // namespace player
