/*
 * Builds a clip from curves and events, and writes its pose at a given time onto an object and its
 * children. Both Add methods raise the last-key time that Length() uses as its lower bound.
 * Sampling only reads the clip and fires no events; those are just kept in time order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/animation/AlphaTarget.h"

namespace engine {
namespace {

void Apply(SceneObject& target, AnimationClip::Property property, float value) {
  using P = AnimationClip::Property;
  // Each case reads the whole vector, changes one axis and writes it back, so curves on different
  // axes of one target combine.
  Transform& t = target.GetTransform();
  Vector3 v;
  switch (property) {
    case P::PositionX: v = t.LocalPosition(); v.x = value; t.SetLocalPosition(v); return;
    case P::PositionY: v = t.LocalPosition(); v.y = value; t.SetLocalPosition(v); return;
    case P::PositionZ: v = t.LocalPosition(); v.z = value; t.SetLocalPosition(v); return;
    case P::ScaleX: v = t.LocalScale(); v.x = value; t.SetLocalScale(v); return;
    case P::ScaleY: v = t.LocalScale(); v.y = value; t.SetLocalScale(v); return;
    case P::ScaleZ: v = t.LocalScale(); v.z = value; t.SetLocalScale(v); return;
    case P::RotationZ: v = t.LocalEulerAngles(); v.z = value; t.SetLocalEulerAngles(v); return;
    case P::Alpha:
      for (int i = 0; i < target.ComponentCount(); ++i)
        if (auto* alpha = dynamic_cast<AlphaTarget*>(target.ComponentAt(i))) alpha->SetAlpha(value);
      return;
  }
}

}  // namespace

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode) : _name(std::move(name)), _wrapMode(wrapMode) {}

AnimationClip& AnimationClip::AddCurve(std::string path, Property property, AnimationCurve curve) {
  // Read before the curve is moved away below. With SetLength(1) and a last key at 1.5, Length()
  // gives 1.5.
  _lastKeySecs = std::max(_lastKeySecs, curve.LastKeyTime());
  _bindings.push_back({std::move(path), property, std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float timeSecs, std::string functionName, MessageArg argument) {
  _lastKeySecs = std::max(_lastKeySecs, timeSecs);
  Event event{timeSecs, std::move(functionName), std::move(argument)};
  // upper_bound puts a new event after those with the same time, so simultaneous events keep the
  // order they were added in.
  auto at = std::upper_bound(_events.begin(), _events.end(), timeSecs,
                             [](float t, const Event& e) { return t < e.timeSecs; });
  _events.insert(at, std::move(event));
  return *this;
}

void AnimationClip::SampleInto(SceneObject& root, float timeSecs) const {
  for (const Binding& binding : _bindings) {
    SceneObject* target = binding.path.empty() ? &root : root.Find(binding.path);
    if (target) Apply(*target, binding.property, binding.curve.Evaluate(timeSecs));
  }
}

}  // namespace engine
