/*
 * Keeps a lazily computed world matrix per transform. Setters change local values and call
 * Invalidate, which marks the whole subtree dirty; LocalToWorld rebuilds on the next read, pulling
 * the parents up to date first. World position and scale are read from that matrix.
 */
#include "engine/Transform.h"

#include "engine/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
  SceneObject* p = _owner.Parent();
  return p ? &p->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(const Vector3& p) {
  // Setting an equal value keeps the cached matrices and leaves Version unchanged.
  if (p == _localPosition) return;
  _localPosition = p;
  Invalidate();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
  if (degrees == _localEuler) return;
  _localEuler = degrees;
  Invalidate();
}

void Transform::SetLocalScale(const Vector3& s) {
  if (s == _localScale) return;
  _localScale = s;
  Invalidate();
}

const Matrix4x4& Transform::LocalToWorld() const {
  if (_worldDirty) {
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localEuler, _localScale);
    const Transform* parent = Parent();
    // The local matrix applies first, then the parent's; the order of the factors matters.
    _world = parent ? parent->LocalToWorld() * local : local;
    _worldDirty = false;
  }
  return _world;
}

Vector3 Transform::Position() const { return LocalToWorld().Translation(); }

void Transform::SetPosition(const Vector3& world) {
  const Transform* parent = Parent();
  // The local position lives in the parent's space, so the parent's inverse is used and not this
  // transform's own.
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Vector3 Transform::LossyScale() const { return LocalToWorld().LossyScale(); }

Vector3 Transform::EulerAngles() const {
  const Transform* parent = Parent();
  return parent ? parent->EulerAngles() + _localEuler : _localEuler;
}

void Transform::Invalidate() {
  ++_version;
  _worldDirty = true;
  // Descends even when a child is already dirty, because its version must still change for caches
  // that compare it.
  for (int i = 0; i < _owner.ChildCount(); ++i) _owner.Child(i)->GetTransform().Invalidate();
}

}  // namespace engine
