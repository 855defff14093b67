#pragma once
// Turns touches and the mouse into reports on the object under the finger, for a camera that
// draws toolkit widgets. The object is the one whose BoxCollider (on this camera's event layers)
// the touch ray meets first; equal distances go to the widget drawn on top. Reports are sent by
// name to the object's components:
//   "OnPress"(bool)      finger down on the object (true) and, to the same object, up (false),
//                        wherever the finger is then;
//   "OnClick"()          released on the object it went down on (see Clicks below);
//   "OnDoubleClick"()    a second click on the same object within DOUBLE_CLICK_SECS;
//   "OnHover"(bool)      the mouse pointer entering and leaving the object (mouse only);
//   "OnDragStart"(), "OnDrag"(Vector2 delta in screen pixels), "OnDragEnd"()
//                        to the pressed object while the finger moves;
//   "OnScroll"(float)    the scroll wheel, to the object under the mouse.
// Clicks: a release on the pressed object is a click, except that a touch marked as a drag
// (TouchState::MarkDragged, done by components that move the view) clicks only when it never
// went DragThresholdPx() or more away from its press (dragging the view away and back is no tap).
//
// All UI cameras are processed together, from the highest camera depth down (equal depths in
// the engine's camera order, i.e. the order in which the cameras were enabled): a touch that meets
// a collider of a higher camera belongs to it (claimed in engine::Input) and lower cameras do not
// see it, so a full-screen collider on a higher camera blocks the screens beneath. Touches
// already claimed by an earlier input layer (dialogs) are skipped. Only the first finger is
// followed unless multi-touch is switched on.
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/FramePhases.h"
#include "engine/Input.h"
#include "engine/Lifetime.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace toolkit {

class UiCamera : public engine::Component, public engine::InputProcessor {
 public:
  static constexpr float DOUBLE_CLICK_SECS = 0.25f;
  static constexpr float DRAG_THRESHOLD_AT_160_DPI = 10;

  // One finger (or the mouse, finger 0) from its press to its release.
  struct TouchState {
    int fingerId = 0;
    engine::Vector2 position;
    engine::Vector2 delta;           // this frame, screen pixels
    engine::Vector2 totalDelta;      // since the press
  float farthestPx = 0;            // the largest distance from the press so far
    engine::Handle<engine::SceneObject> pressed;  // the object that got OnPress(true)
    engine::Handle<engine::SceneObject> current;  // the object under the finger now
    bool dragStarted = false;
    bool dragged = false;
    void MarkDragged() { dragged = true; }
  };

  unsigned eventReceiverMask = ~0u;  // layers whose colliders take reports (and the culling mask)
  bool useMouse = true;
  bool useTouch = true;

  std::string_view TypeName() const override { return "UiCamera"; }
  engine::Camera* GetCamera() const { return Owner().GetComponent<engine::Camera>(); }

  // ---- the state of the toolkit's input, shared by all UI cameras ----
  // The touch whose reports are being delivered; null outside the delivery.
  static TouchState* CurrentTouch();
  // The camera of the touch being delivered (or of the last one).
  static UiCamera* CurrentCamera();
  // World point of the last collider hit.
  static engine::Vector3 LastHitPoint();
  // The object under the mouse pointer.
  static engine::SceneObject* HoveredObject();
  // Under the mouse pointer, or under a finger that pressed it and is still down.
  static bool IsHighlighted(const engine::SceneObject* object);
  static bool IsPressed(const engine::SceneObject* object);
  static bool MultiTouch();
  static void SetMultiTouch(bool enabled);
  // The click threshold for dragged touches, scaled from 160 dpi to the screen's dpi.
  static float DragThresholdPx();
  // Forgets all touches, hover and click history (tests; a new engine does this by itself).
  static void ResetInputState();

  void ProcessInput() override;
  int InputOrder() const override { return 0; }

 private:
  struct Hit {
    engine::SceneObject* object = nullptr;
    UiCamera* camera = nullptr;
    engine::Vector3 point;
  };
  static Hit Raycast(const std::vector<UiCamera*>& cameras, engine::Vector2 screen);
  static void ProcessTouch(const std::vector<UiCamera*>& cameras, const engine::Touch& touch);
  static void ProcessMouse(const std::vector<UiCamera*>& cameras);
};

}  // namespace toolkit
