/*
 * Repositions the children every frame, so one that is added, removed or switched off closes or
 * opens its gap without any call.
 */
#include "game/screens/StackLayout.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gui {

void StackLayout::LateUpdate() {
    std::vector<engine::RectTransform*> items;
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject& child = t.GetChild(i).gameObject();
        if (auto* rect = child.GetComponent<engine::RectTransform>(); rect && child.activeSelf())
            items.push_back(rect);
    }
    // Three items give a middle of 1 and offsets of -1, 0 and 1 steps.
    float middle = (static_cast<float>(items.size()) - 1) * 0.5f;
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->anchoredPosition = step * (static_cast<float>(i) - middle);
}

}  // namespace gui
