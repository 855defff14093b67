#pragma once
// Interfaces for components that take part in an engine phase besides Update. A component that
// also derives from one of these is registered while it is enabled on an active object.

namespace engine {

// Runs at the start of the frame, before any Update: turns this frame's input into events.
class InputProcessor {
 public:
  virtual ~InputProcessor() = default;
  virtual void ProcessInput() = 0;
  // Lower runs first (a dialog layer before the screens beneath it).
  virtual int InputOrder() const { return 0; }
};

// Runs after the timed sequences and before LateUpdate: advances animation clips.
class AnimationStepper {
 public:
  virtual ~AnimationStepper() = default;
  virtual void StepAnimation() = 0;
};

}  // namespace engine
