/*
 * Flips the listed rectangles left for right whenever the left-handed setting differs from the
 * state last applied. The flip undoes itself, so the same code also restores them.
 */
#include "game/screens/MirroredCorners.h"

#include "engine/ui/RectTransform.h"
#include "game/screens/Setting.h"

namespace gui {

void MirroredCorners::LateUpdate() {
    bool wanted = IsOn(Setting::LeftHanded);
    if (wanted == mirrored_)
        return;
    mirrored_ = wanted;
    for (const auto& handle : corners) {
        engine::RectTransform* r = handle.get();
        if (!r)
            continue;
        // Saved because anchorMin.x is overwritten first: anchors 0.75 to 1 become 0 to 0.25.
        float minX = r->anchorMin.x;
        r->anchorMin.x = 1 - r->anchorMax.x;
        r->anchorMax.x = 1 - minX;
        r->pivot.x = 1 - r->pivot.x;
        r->anchoredPosition.x = -r->anchoredPosition.x;
    }
}

}  // namespace gui
