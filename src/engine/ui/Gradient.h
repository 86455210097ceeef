#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldCodec.h"
#include "engine/math/Color.h"

namespace engine {

enum class GradientDirection { Vertical, Horizontal, DiagonalLeftToRight, DiagonalRightToLeft };

template <>
struct EnumNames<GradientDirection> {
    static constexpr std::pair<std::string_view, GradientDirection> values[] = {
        {"Vertical", GradientDirection::Vertical},
        {"Horizontal", GradientDirection::Horizontal},
        {"DiagonalLeftToRight", GradientDirection::DiagonalLeftToRight},
        {"DiagonalRightToLeft", GradientDirection::DiagonalRightToLeft},
    };
};

// A two-colour gradient over the graphic on the same object, multiplied with its colour.
// color1 is at the top (Vertical), the left (Horizontal), the upper-left corner
// (DiagonalLeftToRight) or the upper-right corner (DiagonalRightToLeft); color2 is opposite.
class Gradient : public Component {
  public:
    Color color1 = Color::White();
    Color color2 = Color::Black();
    GradientDirection direction = GradientDirection::Vertical;

    // The colour at corner i: lower-left, lower-right, upper-right, upper-left.
    Color CornerColor(int corner) const;
};

}  // namespace engine
