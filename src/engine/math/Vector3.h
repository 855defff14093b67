/*
 * Value type of three floats with componentwise arithmetic and length. The plain operators return
 * new vectors, while the compound ones change the left side and return a reference to it, so they
 * can be chained. Everything but Length can run at compile time.
 */
#pragma once
// Three-component float vector used for positions, scales and Euler angles.
#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float xValue, float yValue, float zValue = 0) : x(xValue), y(yValue), z(zValue) {}
  // Explicit, so that a Vector2 does not turn into a Vector3 unnoticed.
  constexpr explicit Vector3(Vector2 v, float zValue = 0) : x(v.x), y(v.y), z(zValue) {}

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  // Exact comparison without tolerance: 0 equals -0, and a vector holding a NaN is unequal even to
  // itself.
  constexpr bool operator==(const Vector3&) const = default;

  constexpr Vector2 XY() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // Saves the square root: {3, 4, 0} gives 25 where Length gives 5.
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
};

}  // namespace engine
