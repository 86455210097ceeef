#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// What the interface hands the renderer each frame: flat 2D items in screen pixels (origin at
// the lower-left corner), drawn in list order over the 3D scene.
enum class Shape2D { Rectangle, RoundedRectangle, Circle, Star, Padlock, Arrow, Ring, Bitmap };

// An RGBA8 image made on the CPU (rendered text, for one); `version` changes with its pixels.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t version = 0;
};

struct DrawItem2D {
    // Lower-left, lower-right, upper-right, upper-left corners of the item's rectangle; a
    // rotated or scaled element gives a rotated or scaled quad.
    Vector2 corners[4];
    // A colour per corner, in the same order; a gradient sets different ones.
    Color colors[4] = {Color::White(), Color::White(), Color::White(), Color::White()};
    Shape2D shape = Shape2D::Rectangle;
    float cornerRadius = 0.0f;             // pixels, for RoundedRectangle
    float thickness = 0.0f;                // pixels, for Ring (0: a tenth of the size)
    std::shared_ptr<const Bitmap> bitmap;  // for Bitmap: drawn tinted by the corner colours
};

class DrawList2D {
  public:
    void Clear() { items_.clear(); }
    void Add(const DrawItem2D& item) { items_.push_back(item); }
    const std::vector<DrawItem2D>& items() const { return items_; }

  private:
    std::vector<DrawItem2D> items_;
};

// A scene system that puts 2D items over the 3D scene (the interface does). The renderer asks
// each such system, in the order they were added, when it draws.
class IOverlaySource {
  public:
    virtual ~IOverlaySource() = default;
    virtual void FillOverlay(DrawList2D& list) = 0;
};

}  // namespace engine
