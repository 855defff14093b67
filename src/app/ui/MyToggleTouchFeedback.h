#pragma once
// A ring behind a canvas toggle that grows and fades each time the toggle changes: it grows by
// one scale unit per scaleTime, and after half of scaleTime fades out over hideTime, then hides.
// A change while a ring runs starts another; the first fade to end stops them all.
#include "canvas/Toggle.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Sequence.h"

namespace app {

class MyToggleTouchFeedback : public engine::Component {
 public:
  float scaleTime = 0.15f;  // seconds
  float hideTime = 0.2f;    // seconds
  engine::Handle<canvas::Toggle> toggle;  // the one on this object
  engine::Handle<engine::SceneObject> touchBackImage;  // the ring, with a canvas group

  std::string_view TypeName() const override { return "MyToggleTouchFeedback"; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnValueChanged();
  engine::Sequence Grow();
  engine::Sequence FadeOut();
};

}  // namespace app
