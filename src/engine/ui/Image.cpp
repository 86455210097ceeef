/*
 * Draws an image as one list item: the coloured quad from MakeItem, given a shape and its measures
 * in pixels.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Shape2D ShapeOf(ImageShape shape) {
    switch (shape) {
        case ImageShape::Plain:
            return Shape2D::Rectangle;
        case ImageShape::RoundedRectangle:
            return Shape2D::RoundedRectangle;
        case ImageShape::Circle:
            return Shape2D::Circle;
        case ImageShape::Star:
            return Shape2D::Star;
        case ImageShape::Padlock:
            return Shape2D::Padlock;
        case ImageShape::Arrow:
            return Shape2D::Arrow;
        case ImageShape::Ring:
            return Shape2D::Ring;
    }
    // Reached only by a value outside the enum; with no default case, a compiler can warn about a
    // new shape left out above.
    return Shape2D::Rectangle;
}

}  // namespace

void Image::Fill(DrawList2D& list, const RectTransform& rectTransform) {
    DrawItem2D item = MakeItem(rectTransform, rectTransform.rect());
    item.shape = ShapeOf(shape);
    // Canvas units to pixels, by the element's scale on the screen.
    Vector3 scale = rectTransform.transform().lossyScale();
    // The smaller axis wins, so scale (-2, 3) with cornerRadius 10 gives 20 pixels; abs keeps a
    // mirrored element's measures positive.
    float pixels = std::min(std::abs(scale.x), std::abs(scale.y));
    item.cornerRadius = cornerRadius * pixels;
    item.thickness = thickness * pixels;
    list.Add(item);
}

}  // namespace engine
