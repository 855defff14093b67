#pragma once
// Drags its camera with the finger over a wide row of content (the main-menu tiles, the study
// cards), keeps it moving with momentum after the release and keeps the view inside the bounds
// of `rootForBounds`, at once or with a spring (MySpringPosition). The study screen points the
// bounds at the selected card, so that constraining to the bounds glides to that card.
//
// Sits on a camera object; input comes from MyDragCamera on the touchable objects. All motion
// runs on real time (the toolkit's real-time delta).
#include "engine/Lifetime.h"
#include "engine/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "toolkit/RealTimeComponent.h"

namespace engine {
class Camera;
}
namespace toolkit {
class UiRoot;
}

namespace app {

class MyDraggableCamera : public toolkit::RealTimeComponent {
 public:
  enum class DragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };

  // ---- set in the scene ----
  engine::Handle<engine::SceneObject> rootForBounds;  // required
  engine::Vector2 scale{1, 1};                        // (1, 0): horizontal only
  float scrollWheelFactor = 0;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  float momentumAmount = 35;  // percent of the drag that becomes momentum
  float springStrength = 10;
  // Optional: told of every press and release through its handler "Press"(bool) (the study
  // screen's card selector).
  engine::Handle<engine::Component> cardSelector;

  // ---- read and written by the card selector ----
  engine::Vector2 mMomentum{0, 0};  // local units per frame step
  engine::Vector2 mSpeed{0, 0};     // smoothed displacement per frame (local units)

  engine::Vector2 CurrentMomentum() const { return mMomentum; }
  void SetCurrentMomentum(engine::Vector2 momentum) { mMomentum = momentum; }
  engine::Vector2 CurrentSpeed() const { return mSpeed; }

  // Input, normally forwarded by MyDragCamera. `delta` is in screen pixels. Ignored while the
  // component is disabled.
  void Press(bool isPressed);
  void Drag(engine::Vector2 delta);
  void Scroll(float delta);

  // Moves the view back inside the bounds of `rootForBounds`: at once, or with a spring whose
  // per-frame step may start limited to `speedStartLimit` (local units) and rise to the free
  // spring speed over `increaseSpeedTimeSecs`. True when the view had to move.
  bool ConstrainToBounds(bool immediate);
  bool ConstrainToBounds(bool immediate, engine::Vector3 speedStartLimit, float increaseSpeedTimeSecs);
  // The same after forgetting the cached content bounds (after the screen was re-laid).
  bool ConstrainToBoundsForce(bool immediate);
  // How far the view must move (world units, subtracted from the camera position) to be inside.
  engine::Vector3 CalculateConstrainOffset();

  engine::Camera* GetCamera() const { return _cam; }
  bool IsPressed() const { return _pressed; }

  std::string_view TypeName() const override { return "MyDraggableCamera"; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { ResetRealTime(); }
  void Update() override;

 private:
  void StopSpring();

  engine::Camera* _cam = nullptr;
  engine::Handle<toolkit::UiRoot> _root;
  bool _pressed = false;
  float _scroll = 0;
  engine::Vector3 _boundsMin{0, 0, 0};
  engine::Vector3 _boundsMax{0, 0, 0};
  engine::Handle<engine::SceneObject> _rootForBoundsSaved;
  engine::Vector2 _savedCameraPos{0, 0};
};

}  // namespace app
