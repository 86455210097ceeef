/*
 * Shows a direction with child arrows that grow and brighten. Awake collects the arrows, Show
 * places and enables the images, and Refresh restyles them. Hide only disables images, so arrow
 * scale and colour last until the next Refresh.
 */
#include "game/piece/IndicatorArrowController.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace player {

void IndicatorArrowController::Awake() {
    selfImage = GetComponent<engine::Image>();
    selfRect = GetComponent<engine::RectTransform>();
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::GameObject& arrow = transform().GetChild(i).gameObject();
        // Both lists take an entry for each child, even if it lacks the component, so one index
        // means the same arrow in both.
        arrowRects.emplace_back(arrow.GetComponent<engine::RectTransform>());
        arrowImages.emplace_back(arrow.GetComponent<engine::Image>());
    }
}

void IndicatorArrowController::Show(const engine::Vector3& v) {
    if (selfImage)
        selfImage->SetEnabled(true);
    if (selfRect) {
        selfRect->SetOffsetMax({v.x + 100, v.y + 100});
        selfRect->SetOffsetMin({v.x - 100, v.y - 100});
    }
    for (auto& image : arrowImages) {
        if (image)
            image->SetEnabled(true);
    }
}

void IndicatorArrowController::Refresh(const engine::Vector3& direction) {
    // Right, down, left, up: whether each is lit and how strongly.
    const bool lit[4] = {direction.x > 0, direction.y < 0, direction.x<0, direction.y> 0};
    const float strength[4] = {std::fabs(direction.x), std::fabs(direction.y),
                               std::fabs(direction.x), std::fabs(direction.y)};
    // Children must be ordered right, down, left, up; any beyond the fourth are not restyled.
    for (std::size_t i = 0; i < arrowRects.size() && i < 4; ++i) {
        // A direction of (0.8, -0.5) gives right scale 1.2 and alpha 0.82, and down scale 1.125
        // and alpha 0.7; the other two stay at scale 1 and alpha 0.5.
        float m = lit[i] ? strength[i] : 0.0f;
        if (auto* rect = arrowRects[i].get())
            rect->transform().SetLocalScale(engine::math::ONE * (1 + m * 0.25f));
        if (i < arrowImages.size() && arrowImages[i])
            arrowImages[i]->color = {1, 1, 1, 0.5f + m * 0.4f};
    }
}

void IndicatorArrowController::Hide() {
    if (selfImage)
        selfImage->SetEnabled(false);
    for (auto& image : arrowImages) {
        if (image)
            image->SetEnabled(false);
    }
}

}  // namespace player
