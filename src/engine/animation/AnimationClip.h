#pragma once
// A named, key-framed motion of an object and its children: curves of local position, scale,
// z rotation and alpha, each aimed at the animated object itself (empty path) or at a child by
// relative path ("Image", "Image/Inner"), and events that call a method by name on the animated
// object at given times. Clips are built in code and shared between Animation components.
#include <memory>
#include <string>
#include <vector>

#include "engine/Messages.h"
#include "engine/animation/AnimationCurve.h"

namespace engine {

class SceneObject;

class AnimationClip {
 public:
  // What happens at the end: stop (Once), start over (Loop), or hold the last pose while still
  // counting as playing (ClampForever).
  enum class WrapMode { Once, Loop, ClampForever };
  enum class Property { PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, RotationZ, Alpha };

  struct Binding {
    std::string path;  // relative to the animated object; empty: the object itself
    Property property;
    AnimationCurve curve;
  };
  // Calls `functionName` on the animated object (SendMessage) with `argument`: nothing, a
  // string, an int or a float.
  struct Event {
    float timeSecs;
    std::string functionName;
    MessageArg argument;
  };

  explicit AnimationClip(std::string name, WrapMode wrapMode = WrapMode::Once);

  const std::string& Name() const { return _name; }
  WrapMode GetWrapMode() const { return _wrapMode; }
  void SetWrapMode(WrapMode mode) { _wrapMode = mode; }
  // The clip's length: the length set, but at least the time of its last key or event.
  float Length() const { return _lengthSecs > _lastKeySecs ? _lengthSecs : _lastKeySecs; }
  void SetLength(float lengthSecs) { _lengthSecs = lengthSecs; }

  AnimationClip& AddCurve(std::string path, Property property, AnimationCurve curve);
  AnimationClip& AddEvent(float timeSecs, std::string functionName, MessageArg argument = {});
  const std::vector<Binding>& Bindings() const { return _bindings; }
  const std::vector<Event>& Events() const { return _events; }  // sorted by time

  // Applies the pose at `timeSecs` to `root` and the children the curves name (missing
  // children are skipped).
  void SampleInto(SceneObject& root, float timeSecs) const;

 private:
  std::string _name;
  WrapMode _wrapMode;
  float _lengthSecs = 0;
  float _lastKeySecs = 0;
  std::vector<Binding> _bindings;
  std::vector<Event> _events;
};

}  // namespace engine
