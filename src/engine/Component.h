#pragma once
// Base of all behaviour attached to scene objects.
//
// Life cycle, called by the engine (never call these yourself):
//   Awake      once, when the component exists on an active object (after the whole object
//              template or scene that creates it has been built, so its fields are set);
//   OnEnable   each time it becomes enabled on an active object (after Awake);
//   Start      once, before its first Update;
//   Update     every frame while enabled on an active object;
//   LateUpdate every frame after all updates, timed sequences and animation steps;
//   OnDisable  each time it stops being enabled or its object becomes inactive;
//   OnDestroy  once, when it is destroyed (only if Awake ran).
// An exception thrown out of any of them is logged and the frame goes on.
#include <string>
#include <string_view>

#include "engine/Lifetime.h"
#include "engine/Messages.h"
#include "engine/Sequence.h"

namespace engine {

class SceneObject;
class Transform;
class Engine;

class Component : public Lifetime {
 public:
  Component() = default;
  ~Component() override;

  SceneObject& Owner() const { return *_owner; }
  Transform& GetTransform() const;
  Engine& GetEngine() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Messages by name to this component only (e.g. by Invoke). True when a handler was found.
  bool ReceiveMessage(std::string_view name, const MessageArg& arg);
  // Whether this component's class (or a base) declares a handler `name`.
  bool HandlesMessage(std::string_view name) const { return FindHandler(name) != nullptr; }
  // This class's handler table; derived classes return their own table whose `base` links on.
  virtual const MessageTable* Messages() const { return nullptr; }

  // Timed sequences owned by this component.
  SequenceId StartSequence(Sequence sequence);
  void StopSequence(SequenceId id);
  void StopAllSequences();
  bool IsSequenceRunning(SequenceId id) const;

  // Calls the named handler of this component after `delaySecs` of scaled time.
  void Invoke(std::string_view name, float delaySecs);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // A short type name for logs ("MyButton"); derived classes may override.
  virtual std::string_view TypeName() const { return "Component"; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Engine;
  const MessageHandler* FindHandler(std::string_view name) const;

  SceneObject* _owner = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableDelivered = false;  // OnEnable ran and OnDisable has not
  bool _destroyRequested = false;
  int _registryIndex = -1;
};

}  // namespace engine

#include "engine/SceneObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return _owner->GetComponent<T>();
}
}  // namespace engine
