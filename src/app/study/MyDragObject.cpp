/*
 * Moves the target with the finger and lets it glide after the release. OnPress fixes the drag
 * plane and stops old motion, OnDrag moves the target and gathers momentum, and LateUpdate spends
 * that momentum frame by frame. Wheel input goes through _scroll, which LateUpdate feeds into the
 * same momentum. The panel found at the press limits both the drag and the glide.
 */
#include "app/study/MyDragObject.h"

#include "engine/Camera.h"
#include "toolkit/Panel.h"
#include "toolkit/SpringMath.h"
#include "toolkit/SpringPosition.h"
#include "toolkit/UiCamera.h"

namespace app {

namespace {
constexpr float MOMENTUM_SHARE = 0.67f;
constexpr float DAMPING_STRENGTH = 9;
constexpr float SCROLL_SPRING_STRENGTH = 20;
constexpr float SCROLL_MOMENTUM = -0.05f;
constexpr float MOMENTUM_AT_REST = 0.0001f;
}  // namespace

bool MyDragObject::PanelClips() const { return _panel && _panel->IsClipping(); }

void MyDragObject::StopTargetSpring() {
  if (auto* spring = target->GetComponent<toolkit::SpringPosition>()) spring->SetEnabled(false);
}

void MyDragObject::OnPress(bool isPressed) {
  if (!IsActiveAndEnabled() || !target) return;
  _pressed = isPressed;
  if (isPressed) {
    if (restrictWithinPanel) {
      _panel = target->GetComponentInParent<toolkit::Panel>();
      // Without a panel above the target there is nothing to stay inside, so the restriction is
      // turned off for later presses too.
      if (!_panel) restrictWithinPanel = false;
    }
    _momentum = {0, 0, 0};
    _scroll = 0;
    // A spring still running would pull the target away from under the finger.
    StopTargetSpring();
    // The plane faces the camera (which looks along +z) through the point first touched.
    _lastPos = _planePoint = toolkit::UiCamera::LastHitPoint();
  } else if (restrictWithinPanel && PanelClips() && dragEffect == DragEffect::MomentumAndSpring) {
    // The spring effect lets the target leave the bounds during the drag and brings it back here.
    // The other effects are corrected at once in OnDrag.
    _panel->ConstrainTargetToBounds(target->GetTransform(), false);
  }
}

void MyDragObject::OnDrag(engine::Vector2 /*delta*/) {
  if (!IsActiveAndEnabled() || !target) return;
  toolkit::UiCamera::TouchState* touch = toolkit::UiCamera::CurrentTouch();
  toolkit::UiCamera* uiCamera = toolkit::UiCamera::CurrentCamera();
  engine::Camera* camera = uiCamera ? uiCamera->GetCamera() : nullptr;
  if (!touch || !camera) return;
  touch->MarkDragged();
  const engine::Ray ray = camera->ScreenPointToRay(touch->position);
  // Takes x and y from the ray's origin, which holds for a camera whose rays run straight along z.
  const engine::Vector3 hit{ray.origin.x, ray.origin.y, _planePoint.z};
  engine::Vector3 offset = hit - _lastPos;
  _lastPos = hit;
  engine::Transform& trans = target->GetTransform();
  if (offset.SqrLength() > 0) {
    // The scale works on the target's own axes, so the offset goes into its local space and back.
    // A scale of (1, 0, 1) keeps just the movement along its x axis.
    const engine::Vector3 local = trans.WorldToLocal().MultiplyVector(offset);
    offset = trans.TransformVector(engine::Vector3::Scale(local, scale));
  }
  // With the default amount of 35 the factor is 0.67 * 35 * 0.01 = 0.2345, so a move of 10 units
  // adds 2.345.
  if (dragEffect != DragEffect::None) _momentum += offset * (MOMENTUM_SHARE * momentumAmount * 0.01f);
  trans.SetPosition(trans.Position() + offset);
  if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring && PanelClips() &&
      _panel->ConstrainTargetToBounds(trans, true)) {
    // At the edge the momentum is dropped, or it would go on pushing against the bounds.
    _momentum = {0, 0, 0};
    _scroll = 0;
  }
}

void MyDragObject::OnScroll(float delta) {
  if (!IsActiveAndEnabled()) return;
  // Turning the wheel the other way drops what is left of the old direction, so that the reversal
  // acts at once.
  if ((_scroll > 0) != (delta > 0)) _scroll = 0;
  _scroll += scrollWheelFactor * delta;
}

void MyDragObject::LateUpdate() {
  const float dt = RealTimeDelta();
  if (!target) return;
  if (_pressed) {
    StopTargetSpring();
    _scroll = 0;
  } else {
    _momentum += scale * (_scroll * SCROLL_MOMENTUM);
    _scroll = toolkit::SpringLerp(_scroll, 0.0f, SCROLL_SPRING_STRENGTH, dt);
    if (_momentum.Length() > MOMENTUM_AT_REST && _panel) {
      engine::Transform& trans = target->GetTransform();
      // SpringDampen returns this frame's step and also reduces _momentum in place.
      trans.SetPosition(trans.Position() + toolkit::SpringDampen(_momentum, DAMPING_STRENGTH, dt));
      if (restrictWithinPanel && PanelClips() && !_panel->ConstrainTargetToBounds(trans, dragEffect == DragEffect::None))
        StopTargetSpring();
      return;
    }
    if (_momentum.Length() <= MOMENTUM_AT_REST) _scroll = 0;
  }
  // Momentum fades under a pressed finger as well, so holding still before the release leaves
  // little or no glide.
  toolkit::SpringDampen(_momentum, DAMPING_STRENGTH, dt);
}

const engine::MessageTable* MyDragObject::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&MyDragObject::OnPress>("OnPress"),
      engine::Handler<&MyDragObject::OnDrag>("OnDrag"),
      engine::Handler<&MyDragObject::OnScroll>("OnScroll"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
