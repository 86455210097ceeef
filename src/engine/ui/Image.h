#pragma once

#include "engine/data/FieldCodec.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageShape { Plain, RoundedRectangle, Circle, Star, Padlock, Arrow, Ring };

template <>
struct EnumNames<ImageShape> {
    static constexpr std::pair<std::string_view, ImageShape> values[] = {
        {"Plain", ImageShape::Plain},     {"RoundedRectangle", ImageShape::RoundedRectangle},
        {"Circle", ImageShape::Circle},   {"Star", ImageShape::Star},
        {"Padlock", ImageShape::Padlock}, {"Arrow", ImageShape::Arrow},
        {"Ring", ImageShape::Ring},
    };
};

// A coloured shape filling the element's rectangle. cornerRadius (rounded rectangles) and
// thickness (rings; 0 means a tenth of the size) are in canvas units.
class Image : public Graphic {
  public:
    ImageShape shape = ImageShape::Plain;
    float cornerRadius = 0.0f;
    float thickness = 0.0f;

    void Fill(DrawList2D& list, const RectTransform& rectTransform) override;
};

}  // namespace engine
