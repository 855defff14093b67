#pragma once
// Position, rotation (Euler degrees) and scale of a scene object relative to its parent, with
// the world values derived from the parent chain. The hierarchy itself lives in SceneObject.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Owner() const { return _owner; }
  Transform* Parent() const;

  const Vector3& LocalPosition() const { return _localPosition; }
  const Vector3& LocalEulerAngles() const { return _localEuler; }
  const Vector3& LocalScale() const { return _localScale; }
  void SetLocalPosition(const Vector3& p);
  void SetLocalEulerAngles(const Vector3& degrees);
  void SetLocalScale(const Vector3& s);

  Vector3 Position() const;  // world position
  void SetPosition(const Vector3& world);
  Vector3 LossyScale() const;  // approximate world scale
  Vector3 EulerAngles() const;  // world rotation (sum of the chain: exact for z-only rotations)

  const Matrix4x4& LocalToWorld() const;
  Matrix4x4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }
  Vector3 TransformPoint(const Vector3& local) const { return LocalToWorld().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(const Vector3& world) const { return WorldToLocal().MultiplyPoint(world); }
  Vector3 TransformVector(const Vector3& v) const { return LocalToWorld().MultiplyVector(v); }

  // Marks this transform and all below it as moved (called by the hierarchy on re-parenting).
  void Invalidate();
  // Bumped on every change of this transform or an ancestor: lets caches notice motion.
  unsigned Version() const { return _version; }

 private:
  SceneObject& _owner;
  Vector3 _localPosition{0, 0, 0};
  Vector3 _localEuler{0, 0, 0};
  Vector3 _localScale{1, 1, 1};
  mutable Matrix4x4 _world;
  mutable bool _worldDirty = true;
  unsigned _version = 0;
};

}  // namespace engine
