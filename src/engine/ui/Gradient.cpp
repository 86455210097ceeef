#include "engine/ui/Gradient.h"

namespace engine {

Color Gradient::CornerColor(int corner) const {
    // How far each corner lies towards color2, per direction; corners LL, LR, UR, UL.
    static constexpr float WEIGHTS[4][4] = {
        {1, 1, 0, 0},        // Vertical
        {0, 1, 1, 0},        // Horizontal
        {0.5f, 1, 0.5f, 0},  // DiagonalLeftToRight
        {1, 0.5f, 0, 0.5f},  // DiagonalRightToLeft
    };
    float t = WEIGHTS[static_cast<int>(direction)][corner & 3];
    return math::Lerp(color1, color2, t);
}

}  // namespace engine
