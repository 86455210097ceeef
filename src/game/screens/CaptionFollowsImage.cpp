/*
 * Copies the enabled flag of the parent's image to the text on its own object at every LateUpdate,
 * leaving the text alone when either is missing.
 */
#include "game/screens/CaptionFollowsImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gui {

void CaptionFollowsImage::LateUpdate() {
    engine::Text* caption = GetComponent<engine::Text>();
    engine::Transform* parent = transform().parent();
    engine::Image* image = parent ? parent->gameObject().GetComponent<engine::Image>() : nullptr;
    if (caption && image)
        caption->SetEnabled(image->enabled());
}

}  // namespace gui
