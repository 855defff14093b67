#pragma once
// Starts an entry tween `delay` seconds after its object is shown (each time it becomes active),
// optionally hiding the tweened graphic until the tween starts, shrinking it to nothing and
// placing it at a start position first. Dialog templates use it to grow a dialog from zero
// scale as it opens.
#include "canvas/OpenCloseTween.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Sequence.h"
#include "engine/math/Vector2.h"

namespace app {

class TweenOnShowDelay : public engine::Component {
 public:
  engine::Handle<canvas::OpenCloseTween> entryTween;
  float delay = 0;  // seconds
  bool hideObjOnShow = false;
  bool showObjOnTween = false;
  bool zeroScaleOnShow = false;
  bool setStartPositionOnShow = false;
  engine::Vector2 startPozition{0, 0};

  std::string_view TypeName() const override { return "TweenOnShowDelay"; }

 protected:
  void OnEnable() override;

 private:
  engine::Sequence Entry();
};

}  // namespace app
