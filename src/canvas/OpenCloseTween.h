#pragma once
// A two-state tween of a canvas rectangle: closed or opened. Toggle() plays the intro (closed to
// opened) when it is closed and the exit (opened to closed) when it is opened; IsOpened() turns
// at the call, the animation follows. Each end can raise an event once the animation reaches it
// (switched on per end). The animation is scene content: durations, easing, and for each of
// scale, anchored position and alpha (of the target's canvas group) whether it is animated and
// its closed and opened values.
//
// A toggle while an animation runs turns it around from where it is. ForceState sets the state
// without animating or touching the values (the next toggle plays from that state's values);
// Snap sets the state and its values at once.
#include "canvas/Easing.h"
#include "canvas/Event.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/math/Vector3.h"

namespace canvas {

class RectTransform;

class OpenCloseTween : public engine::Component {
 public:
  engine::Handle<RectTransform> target;  // empty: the rectangle of this object
  float introSecs = 0.3f;
  float exitSecs = 0.2f;
  Ease introEase = Ease::OutBack;
  Ease exitEase = Ease::InQuad;
  bool animateScale = true;
  engine::Vector3 closedScale{0, 0, 1};
  engine::Vector3 openedScale{1, 1, 1};
  bool animatePosition = false;
  engine::Vector2 closedPosition;
  engine::Vector2 openedPosition;
  bool animateAlpha = false;
  float closedAlpha = 0;
  float openedAlpha = 1;
  bool useUnscaledTime = false;
  bool introEndEventEnabled = false;
  bool exitEndEventEnabled = false;
  Event<> onIntroEnd;
  Event<> onExitEnd;

  std::string_view TypeName() const override { return "OpenCloseTween"; }

  RectTransform* Target() const;
  bool IsOpened() const { return _opened; }
  bool IsPlaying() const { return _playing; }
  void Toggle();
  void ForceState(bool opened);
  void Snap(bool opened);

 protected:
  void Update() override;

 private:
  struct Values {
    engine::Vector3 scale;
    engine::Vector2 position;
    float alpha = 1;
  };
  Values ValuesOf(bool opened) const;
  Values Current() const;
  void Apply(const Values& v) const;
  bool _opened = false;
  bool _playing = false;
  float _elapsedSecs = 0;
  Values _from;
};

}  // namespace canvas
