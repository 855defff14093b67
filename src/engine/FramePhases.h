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

// Takes part in the back key (the phone's back key, the desktop's Escape). Of the receivers
// enabled on active objects, the one enabled last (a dialog opened over a screen, an
// advertisement over the app) gets each press, once, after the timed sequences and the animation
// steps and before LateUpdate; nobody else sees it, and Input::GetKeyDown never reports it. A
// receiver that has nothing to do with a press still takes it, so that a dialog that is closing
// keeps it from the screen beneath. When the newest one goes, the one before it has the key again.
// A receiver that stays enabled across a scene load (an advertisement over the app) stays newer
// than every receiver the new scene brings.
class BackKeyReceiver {
 public:
  virtual ~BackKeyReceiver() = default;
  virtual void OnBackKey() = 0;
  // True for a receiver that hears every press, whoever takes it, and takes it from no one.
  virtual bool HearsEveryBackKey() const { return false; }
};

}  // namespace engine
