/*
 * Holds a colour as four floats, opaque white by default, with channelwise multiplication for
 * tinting. Values are stored as given, without clamping.
 */
#pragma once
// RGBA colour with float channels in [0, 1].

namespace engine {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
  constexpr bool operator==(const Color&) const = default;
  // Alpha is multiplied too: two half-transparent colours give an alpha of 0.25.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 8-bit channels, e.g. Color::Rgb8(10, 10, 10, 153).
  static constexpr Color Rgb8(int red, int green, int blue, int alpha = 255) {
    // The float divisor avoids integer division, so an alpha of 153 becomes 0.6.
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
};

}  // namespace engine
