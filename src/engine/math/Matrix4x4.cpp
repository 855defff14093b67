/*
 * Builds, combines, applies and inverts transforms held as row-by-column matrices with the
 * translation in the last column. TRS and InverseAffine fill only the upper three rows and rely on
 * a new matrix being the identity for the bottom row 0, 0, 0, 1.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace engine {

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Vector3& eulerDegrees, const Vector3& scale) {
  const float k = std::numbers::pi_v<float> / 180.0f;
  const float cx = std::cos(eulerDegrees.x * k), sx = std::sin(eulerDegrees.x * k);
  const float cy = std::cos(eulerDegrees.y * k), sy = std::sin(eulerDegrees.y * k);
  const float cz = std::cos(eulerDegrees.z * k), sz = std::sin(eulerDegrees.z * k);
  // R = Ry * Rx * Rz
  const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
  const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
  const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
  Matrix4x4 r;
  // Scaling whole columns applies the scale before the rotation, along the object's own axes.
  r.m[0][0] = r00 * scale.x; r.m[0][1] = r01 * scale.y; r.m[0][2] = r02 * scale.z; r.m[0][3] = position.x;
  r.m[1][0] = r10 * scale.x; r.m[1][1] = r11 * scale.y; r.m[1][2] = r12 * scale.z; r.m[1][3] = position.y;
  r.m[2][0] = r20 * scale.x; r.m[2][1] = r21 * scale.y; r.m[2][2] = r22 * scale.z; r.m[2][3] = position.z;
  return r;
}

// The right-hand matrix acts first: (A * B) applied to a point equals A applied to B's result, so
// a parent goes on the left of its child.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

// Takes the point's w as 1 and ignores the bottom row, so there is no perspective divide.
Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation column: directions and offsets turn and scale but don't move.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Inverts the upper 3x3 part by cofactors over the determinant, then derives the translation from
// it.
Matrix4x4 Matrix4x4::InverseAffine() const {
  const float a = m[0][0], b = m[0][1], c = m[0][2];
  const float d = m[1][0], e = m[1][1], f = m[1][2];
  const float g = m[2][0], h = m[2][1], i = m[2][2];
  const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  // The determinant is a volume, so very small scales count as singular too: a uniform 1e-7 gives
  // about 1e-21.
  if (std::fabs(det) < 1e-20f) return Identity();
  const float inv = 1.0f / det;
  Matrix4x4 r;
  r.m[0][0] = (e * i - f * h) * inv; r.m[0][1] = (c * h - b * i) * inv; r.m[0][2] = (b * f - c * e) * inv;
  r.m[1][0] = (f * g - d * i) * inv; r.m[1][1] = (a * i - c * g) * inv; r.m[1][2] = (c * d - a * f) * inv;
  r.m[2][0] = (d * h - e * g) * inv; r.m[2][1] = (b * g - a * h) * inv; r.m[2][2] = (a * e - b * d) * inv;
  const Vector3 t = Translation();
  // Needs the inverted 3x3 part finished above, since the new translation is that part times -t. A
  // scale of 2 with translation x = 4 gives 0.5 and -2.
  for (int row = 0; row < 3; ++row)
    r.m[row][3] = -(r.m[row][0] * t.x + r.m[row][1] * t.y + r.m[row][2] * t.z);
  return r;
}

// Lengths carry no sign, so a mirrored axis with scale -2 reads as 2.
Vector3 Matrix4x4::LossyScale() const {
  auto len = [&](int col) { return std::sqrt(m[0][col] * m[0][col] + m[1][col] * m[1][col] + m[2][col] * m[2][col]); };
  return {len(0), len(1), len(2)};
}

}  // namespace engine
