#pragma once
// Base of the toolkit's tweens: advances a factor from 0 to 1 over `duration` seconds (after
// `delay`), on scaled frame time or, with ignoreTimeScale, on real time, and hands it to the
// subclass every frame. At the end it applies the final value, disables itself and then calls
// the finished callbacks (and `callWhenFinished` on `eventReceiver`) once for that run. Playing
// backward runs the factor from its current value down to 0.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "toolkit/RealTimeComponent.h"

namespace toolkit {

class Tween : public RealTimeComponent {
 public:
  enum class Method { Linear, EaseIn, EaseOut, EaseInOut };
  using Callback = std::function<void(Tween&)>;

  float duration = 1;
  float delay = 0;
  bool ignoreTimeScale = false;
  Method method = Method::Linear;
  engine::Handle<engine::SceneObject> eventReceiver;
  std::string callWhenFinished;  // method called by name on eventReceiver, with this tween

  std::string_view TypeName() const override { return "Tween"; }

  // The raw factor, 0 at the start and 1 at the end.
  float Factor() const { return _factor; }
  bool IsForward() const { return _forward; }
  void AddOnFinished(Callback callback) { _onFinished.push_back(std::move(callback)); }
  void SetOnFinished(Callback callback);
  void ClearOnFinished() { _onFinished.clear(); }

  // Plays from where the factor is, towards 1 (forward) or 0 (backward).
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Toggle() { Play(!_forward); }
  // Back to the start of the current direction (0 forward, 1 backward), delay included.
  void ResetToBeginning();
  // Applies the value at `factor` through the easing method.
  void Sample(float factor, bool isFinished);
  // With a duration of 0 or less: applies the end value now and disables the tween (for Begin
  // helpers, after they set the tween's values). True when it did.
  bool FinishIfInstant();

  // Takes the T on `object` or adds one, rewinds it to 0, gives it `durationSecs`, clears its
  // finished callbacks and enables it forward.
  template <class T>
  static T* Begin(engine::SceneObject* object, float durationSecs);

 protected:
  // Applies the tweened value for `factor` (eased, 0..1); `isFinished` at the last call of a run.
  virtual void OnTweenUpdate(float factor, bool isFinished) = 0;
  void Update() override;

 private:
  void Restart(float durationSecs);
  void Finish();
  std::vector<Callback> _onFinished;
  float _factor = 0;
  float _delayElapsed = 0;  // of the delay, since the start of the run
  bool _forward = true;
};

template <class T>
T* Tween::Begin(engine::SceneObject* object, float durationSecs) {
  T* tween = object->GetComponent<T>();
  if (!tween) tween = object->AddComponent<T>();
  tween->Restart(durationSecs);
  return tween;
}

}  // namespace toolkit
