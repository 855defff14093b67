#pragma once
// 4x4 affine transform matrix (column vectors: p' = M * p). Used for local-to-world transforms
// and camera projections.
#include "engine/math/Vector3.h"

namespace engine {

struct Matrix4x4 {
  // m[row][column]
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4x4 Identity() { return {}; }
  // Translation * Rotation * Scale. Euler angles in degrees; the rotation turns about z first,
  // then x, then y.
  static Matrix4x4 TRS(const Vector3& position, const Vector3& eulerDegrees, const Vector3& scale);

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(const Vector3& p) const;
  Vector3 MultiplyVector(const Vector3& v) const;
  // Inverse of an affine matrix; a singular matrix (a zero scale) gives the identity.
  Matrix4x4 InverseAffine() const;
  Vector3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
  // Length of each basis column: the scale of a transform without shear.
  Vector3 LossyScale() const;
};

}  // namespace engine
