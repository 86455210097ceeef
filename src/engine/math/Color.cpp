/*
 * Converts colours between bytes, float RGBA and hue, saturation and value, and blends them. The
 * two HSV conversions are built on the same six hue sectors and undo each other for ordinary
 * colours, apart from alpha, which comes back as 1.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Vector.h"

namespace engine {

Color Color::FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // Dividing by 255 makes the largest byte exactly 1; 128 gives about 0.502.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

namespace math {

Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// The largest channel picks a third of the hue circle and the other two give the offset within it.
// Orange (1, 0.5, 0) has delta 1, so h = 0.5 / 6 = 0.083.
HSV RGBToHSV(const Color& c) {
    float max = std::max({c.r, c.g, c.b});
    float min = std::min({c.r, c.g, c.b});
    float delta = max - min;
    HSV out{0.0f, max > 0.0f ? delta / max : 0.0f, max};
    // Greys have no hue, so it stays 0; this also avoids dividing by zero.
    if (delta <= 0.0f)
        return out;
    float h;
    if (max == c.r) {
        h = (c.g - c.b) / delta;
    } else if (max == c.g) {
        h = 2.0f + (c.b - c.r) / delta;
    } else {
        h = 4.0f + (c.r - c.g) / delta;
    }
    h /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, which becomes 0.917.
    if (h < 0.0f)
        h += 1.0f;
    out.h = h;
    return out;
}

Color HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f)
        return {v, v, v, 1.0f};
    // Keeps only the fraction, so hue 1 acts as 0 and -0.25 as 0.75.
    float scaled = (h - std::floor(h)) * 6.0f;
    // For a tiny negative hue the fraction can round up to 1, making scaled 6; the remainder
    // brings it back to sector 0.
    int sector = static_cast<int>(scaled) % 6;
    float f = scaled - std::floor(scaled);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

}  // namespace math
}  // namespace engine
