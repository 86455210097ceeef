#pragma once

#include <cstdint>

namespace engine {

// An RGBA colour with float channels in 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    bool operator==(const Color&) const = default;
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }

    // From 8-bit channels, e.g. Color::FromBytes(255, 128, 0).
    static Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Hue, saturation and value, each in 0..1 (hue 1 is a full turn, the same as 0).
struct HSV {
    float h = 0, s = 0, v = 0;
};

namespace math {

Color Lerp(const Color& a, const Color& b, float t);  // t clamped to 0..1
// The standard hexcone conversions; alpha is left to the caller.
HSV RGBToHSV(const Color& c);
Color HSVToRGB(float h, float s, float v);
inline Color HSVToRGB(const HSV& hsv) {
    return HSVToRGB(hsv.h, hsv.s, hsv.v);
}

}  // namespace math
}  // namespace engine
