/*
 * Links a behaviour to its object and engine, and offers messages by name, timed sequences and
 * delayed calls. The component itself holds just its owner and flags; running sequences and
 * pending invokes are kept by the engine under this component's pointer. Methods that don't test
 * _owner need a component that is already attached.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _owner->GetTransform(); }
Engine& Component::GetEngine() const { return _owner->GetEngine(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Without an active object only the flag changes; Engine::ActivateComponent reads it before it
  // delivers OnEnable.
  if (!_owner || !_owner->ActiveInHierarchy()) return;
  if (enabled) _owner->GetEngine().ActivateComponent(this);
  else _owner->GetEngine().DeactivateComponent(this);
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && _owner && _owner->ActiveInHierarchy() && !_destroyRequested;
}

const MessageHandler* Component::FindHandler(std::string_view name) const {
  // The class's own table is searched before its base's, so a derived handler hides a base handler
  // of the same name.
  for (const MessageTable* table = Messages(); table; table = table->base)
    for (const MessageHandler& h : table->handlers)
      if (h.name == name) return &h;
  return nullptr;
}

bool Component::ReceiveMessage(std::string_view name, const MessageArg& arg) {
  const MessageHandler* handler = FindHandler(name);
  if (!handler) return false;
  // An argument that does not fit is logged but still returns true: the result tells that a
  // handler exists, not that it did its work.
  if (!handler->call(*this, arg)) {
    Log::Error(std::string("Message ") + std::string(name) + " to " + std::string(TypeName()) +
               ": the argument does not fit the handler");
  }
  return true;
}

SequenceId Component::StartSequence(Sequence sequence) {
  if (!_owner) {
    Log::Error("Timed sequence not started: the component has no object");
    return 0;
  }
  if (!_owner->ActiveInHierarchy()) {
    Log::Error(std::string("Timed sequence not started: ") + _owner->Path() + " is inactive");
    return 0;
  }
  return GetEngine().Sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) { GetEngine().Sequences().Stop(id); }
void Component::StopAllSequences() { GetEngine().Sequences().StopAll(this); }
bool Component::IsSequenceRunning(SequenceId id) const { return _owner->GetEngine().Sequences().IsRunning(id); }

void Component::Invoke(std::string_view name, float delaySecs) { GetEngine().ScheduleInvoke(this, name, delaySecs); }
void Component::CancelInvoke(std::string_view name) { GetEngine().CancelInvoke(this, name); }
void Component::CancelInvoke() { GetEngine().CancelInvoke(this, {}); }
bool Component::IsInvoking(std::string_view name) const { return _owner->GetEngine().IsInvoking(this, name); }

}  // namespace engine
