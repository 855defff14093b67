/*
 * Moves a camera by drag, momentum and scroll, and brings its view back inside the content's
 * bounds. Press, Drag and Scroll change the shared momentum and scroll state, and Update turns
 * what is left of it into a glide once the finger is up. Drag, release and glide all end in
 * ConstrainToBounds, which either shifts the camera at once or starts a MySpringPosition. A press
 * or a glide that stays inside the bounds switches that spring off, so the two do not pull against
 * each other.
 */
#include "app/study/MyDraggableCamera.h"

#include "app/study/MySpringPosition.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "toolkit/SpringMath.h"
#include "toolkit/UiCamera.h"
#include "toolkit/UiRoot.h"
#include "toolkit/WidgetBounds.h"

namespace app {

namespace {
constexpr float MOMENTUM_SHARE = 0.67f;
constexpr float DAMPING_STRENGTH = 9;
constexpr float SCROLL_MOMENTUM = 20;
constexpr float SCROLL_SPRING_STRENGTH = 20;
constexpr float MOMENTUM_AT_REST = 0.01f;

std::string VectorText(const engine::Vector3& v) {
  return "(" + engine::FloatToString(v.x) + ", " + engine::FloatToString(v.y) + ", " + engine::FloatToString(v.z) +
         ")";
}
}  // namespace

void MyDraggableCamera::Awake() {
  _cam = GetComponent<engine::Camera>();
  if (!rootForBounds) {
    engine::Log::Error(Owner().Path() + " needs the 'Root For Bounds' parameter to be set");
    // Being disabled also makes Press and Drag return early, so the camera stays put without its
    // bounds.
    SetEnabled(false);
  }
}

void MyDraggableCamera::Start() { _root = toolkit::UiRoot::Find(&Owner()); }

void MyDraggableCamera::StopSpring() {
  if (auto* spring = GetComponent<MySpringPosition>()) spring->SetEnabled(false);
}

void MyDraggableCamera::Press(bool isPressed) {
  if (!Enabled()) return;
  if (rootForBounds) {
    _pressed = isPressed;
    if (isPressed) {
      mMomentum = {0, 0};
      _scroll = 0;
      StopSpring();
    } else if (dragEffect == DragEffect::MomentumAndSpring) {
      ConstrainToBounds(false);
    }
  }
  // Told last, after the momentum is cleared or the spring started, so the handler finds the new
  // state and what it sets is not overwritten here.
  if (cardSelector) cardSelector->ReceiveMessage("Press", isPressed);
}

void MyDraggableCamera::Drag(engine::Vector2 delta) {
  if (!Enabled()) return;
  // Clicks are then decided by the distance the finger moved.
  if (auto* touch = toolkit::UiCamera::CurrentTouch()) touch->MarkDragged();
  delta *= _root ? _root->PixelSizeAdjustment() : 1.0f;
  // The camera moves against the finger so that the content follows it: 10 units to the right at
  // scale (1, 0) move the camera 10 to the left.
  const engine::Vector2 move{-delta.x * scale.x, -delta.y * scale.y};
  engine::Transform& trans = GetTransform();
  trans.SetLocalPosition(trans.LocalPosition() + engine::Vector3(move));
  // With the default amount of 35, a move of 10 units adds 10 * 0.67 * 0.35 = 2.345 to the
  // momentum.
  mMomentum += move * (MOMENTUM_SHARE * momentumAmount * 0.01f);
  // With the spring effect the view may pass the edge until the release; the other effects correct
  // it during the drag and drop the momentum.
  if (dragEffect != DragEffect::MomentumAndSpring && ConstrainToBounds(true)) {
    mMomentum = {0, 0};
    _scroll = 0;
  }
}

void MyDraggableCamera::Scroll(float delta) {
  if (!IsActiveAndEnabled()) return;
  if ((_scroll > 0) != (delta > 0)) _scroll = 0;
  _scroll += scrollWheelFactor * delta;
}

void MyDraggableCamera::Update() {
  const float dt = RealTimeDelta();
  engine::Transform& trans = GetTransform();
  const engine::Vector2 position = trans.LocalPosition().XY();
  // Smoothed from real positions, so spring motion counts too: a single jump of 10 units gives 7,
  // then 2.1 a frame later.
  mSpeed = mSpeed * 0.3f + (position - _savedCameraPos) * 0.7f;
  _savedCameraPos = position;

  if (!_pressed) {
    mMomentum += scale * (_scroll * SCROLL_MOMENTUM);
    _scroll = toolkit::SpringLerp(_scroll, 0.0f, SCROLL_SPRING_STRENGTH, dt);
    if (mMomentum.Length() > MOMENTUM_AT_REST) {
      const engine::Vector2 step = toolkit::SpringDampen(mMomentum, DAMPING_STRENGTH, dt);
      trans.SetLocalPosition(trans.LocalPosition() + engine::Vector3(step));
      // False means the view is inside, where a spring still running would disturb the glide.
      if (!ConstrainToBounds(dragEffect == DragEffect::None)) StopSpring();
      return;
    }
  } else {
    StopSpring();
  }
  _scroll = 0;
  // The returned step is dropped, so only the momentum changes: a finger that rests before the
  // release leaves less glide.
  toolkit::SpringDampen(mMomentum, DAMPING_STRENGTH, dt);
}

engine::Vector3 MyDraggableCamera::CalculateConstrainOffset() {
  if (!rootForBounds || rootForBounds->ChildCount() == 0 || !_cam) return {0, 0, 0};
  const engine::Rect view = _cam->PixelRect();
  const engine::Vector3 minArea = _cam->ScreenToWorldPoint({view.x, view.y, 0});
  const engine::Vector3 maxArea = _cam->ScreenToWorldPoint({view.XMax(), view.YMax(), 0});
  // Measured once for each new root. Content that moves or resizes under the same root needs
  // ConstrainToBoundsForce, which empties this handle.
  if (_rootForBoundsSaved != rootForBounds) {
    const toolkit::Bounds bounds = toolkit::WidgetBounds::CalculateAbsolute(rootForBounds->GetTransform());
    _boundsMin = bounds.Min();
    _boundsMax = bounds.Max();
    _rootForBoundsSaved = rootForBounds;
  }
  const engine::Vector2 offset =
      toolkit::ConstrainRectOffset(_boundsMin.XY(), _boundsMax.XY(), minArea.XY(), maxArea.XY());
  return {offset.x, offset.y, 0};
}

bool MyDraggableCamera::ConstrainToBounds(bool immediate) { return ConstrainToBounds(immediate, {0, 0, 0}, 0); }

bool MyDraggableCamera::ConstrainToBoundsForce(bool immediate) {
  _rootForBoundsSaved.Reset();
  return ConstrainToBounds(immediate, {0, 0, 0}, 0);
}

bool MyDraggableCamera::ConstrainToBounds(bool immediate, engine::Vector3 speedStartLimit,
                                          float increaseSpeedTimeSecs) {
  if (!rootForBounds) return false;
  const engine::Vector3 offset = CalculateConstrainOffset();
  if (offset.SqrLength() == 0) return false;
  engine::Transform& trans = GetTransform();
  if (immediate) {
    trans.SetPosition(trans.Position() - offset);
    return true;
  }
  MySpringPosition* spring = MySpringPosition::Begin(&Owner(), trans.Position() - offset, springStrength);
  spring->ignoreTimeScale = true;
  spring->worldSpace = true;
  // Subtracting the position leaves only rotation and scale: at a world scale of 0.01, unrotated,
  // a limit of 50 becomes 0.5.
  const engine::Vector3 worldLimit = trans.TransformPoint(speedStartLimit) - trans.Position();
  spring->speedStartLimit = worldLimit.XY();
  spring->increaseSpeedTimeSecs = increaseSpeedTimeSecs;
  if (speedStartLimit.SqrLength() != 0)
    engine::Log::Info(std::to_string(engine::Time::FrameCount()) + ". speedStartLimit=" + VectorText(speedStartLimit) +
                      " sl.x" + engine::FloatToString(worldLimit.x) +
                      " IncreaseSpeedTime=" + engine::FloatToString(increaseSpeedTimeSecs));
  return true;
}

}  // namespace app
