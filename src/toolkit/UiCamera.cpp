#include "toolkit/UiCamera.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "toolkit/UiRoot.h"
#include "toolkit/Widget.h"

namespace toolkit {
namespace {

struct InputState {
  const engine::Engine* engine = nullptr;
  int processedFrame = -1;
  std::map<int, UiCamera::TouchState> touches;
  UiCamera::TouchState* current = nullptr;
  engine::Handle<UiCamera> currentCamera;
  engine::Vector3 lastHitPoint;
  engine::Handle<engine::SceneObject> hovered;
  engine::Handle<engine::SceneObject> lastClicked;
  double lastClickSecs = -1;
  bool multiTouch = false;
  std::vector<UiCamera*> cameras;  // this frame's UI cameras, reused so that a frame allocates nothing
};

InputState& State() {
  static InputState state;
  return state;
}

void Send(const engine::Handle<engine::SceneObject>& target, std::string_view name, const engine::MessageArg& arg = {}) {
  if (engine::SceneObject* o = target.Get()) o->SendMessage(name, arg);
}

// The draw order of the topmost widget on the object (or below it, for a collider on a parent).
engine::Renderable::SortKey TopWidgetKey(const engine::SceneObject& object) {
  engine::Renderable::SortKey best{INT32_MIN, INT32_MIN};
  for (const Widget* w : object.GetComponentsInChildren<Widget>()) best = std::max(best, w->GetSortKey());
  return best;
}

}  // namespace

UiCamera::TouchState* UiCamera::CurrentTouch() { return State().current; }
UiCamera* UiCamera::CurrentCamera() { return State().currentCamera.Get(); }
engine::Vector3 UiCamera::LastHitPoint() { return State().lastHitPoint; }
engine::SceneObject* UiCamera::HoveredObject() { return State().hovered.Get(); }
bool UiCamera::MultiTouch() { return State().multiTouch; }
void UiCamera::SetMultiTouch(bool enabled) { State().multiTouch = enabled; }

bool UiCamera::IsPressed(const engine::SceneObject* object) {
  if (!object) return false;
  for (const auto& [id, t] : State().touches)
    if (t.pressed == object) return true;
  return false;
}

bool UiCamera::IsHighlighted(const engine::SceneObject* object) {
  if (!object) return false;
  if (State().hovered == object) return true;
  for (const auto& [id, t] : State().touches)
    if (t.pressed == object && t.current == object) return true;
  return false;
}

float UiCamera::DragThresholdPx() {
  const engine::Engine* e = engine::Engine::CurrentOrNull();
  const float dpi = e ? e->Dpi() : 160.0f;
  return DRAG_THRESHOLD_AT_160_DPI * dpi / 160.0f;
}

void UiCamera::ResetInputState() {
  const bool multiTouch = State().multiTouch;
  State() = InputState{};
  State().multiTouch = multiTouch;
}

UiCamera::Hit UiCamera::Raycast(const std::vector<UiCamera*>& cameras, engine::Vector2 screen) {
  for (UiCamera* ui : cameras) {
    const engine::Camera* camera = ui->GetCamera();
    if (!camera->PixelRect().Contains(screen)) continue;
    static std::vector<engine::RaycastHit> hits;  // kept: looked up every frame the pointer moves
    engine::Physics::RaycastAll(camera->ScreenPointToRay(screen), camera->cullingMask & ui->eventReceiverMask, hits);
    if (hits.empty()) continue;
    // Nearest first; among equally near colliders the widget drawn on top (looked up only when
    // there is a tie, once per collider).
    const engine::RaycastHit* best = &hits.front();
    std::optional<engine::Renderable::SortKey> bestKey;
    for (size_t i = 1; i < hits.size() && std::fabs(hits[i].distance - hits.front().distance) <= 1e-4f; ++i) {
      if (!bestKey) bestKey = TopWidgetKey(best->collider->Owner());
      if (const auto key = TopWidgetKey(hits[i].collider->Owner()); key > *bestKey) {
        best = &hits[i];
        bestKey = key;
      }
    }
    return {&best->collider->Owner(), ui, best->point};
  }
  return {nullptr, cameras.empty() ? nullptr : cameras.front(), {}};
}

void UiCamera::ProcessInput() {
  InputState& s = State();
  if (s.engine != &GetEngine()) {
    ResetInputState();
    s.engine = &GetEngine();
  }
  const int frame = GetEngine().GetTime().frameCount;
  if (s.processedFrame == frame) return;  // another UI camera did this frame's work
  s.processedFrame = frame;

  // The engine's list of enabled cameras is short; scanning every component for UI cameras
  // each frame was not.
  std::vector<UiCamera*>& cameras = s.cameras;
  cameras.clear();
  for (engine::Camera* camera : GetEngine().Cameras())
    if (UiCamera* ui = camera->GetComponent<UiCamera>(); ui && ui->IsActiveAndEnabled() && ui->GetCamera() == camera) {
      if (const UiRoot* root = UiRoot::Find(&ui->Owner())) camera->orthographicSize = root->OrthographicSize();
      // Highest depth first, equal depths in the engine's order (a stable insertion: no buffer).
      auto at = std::upper_bound(cameras.begin(), cameras.end(), ui, [](UiCamera* a, UiCamera* b) {
        return a->GetCamera()->depth > b->GetCamera()->depth;
      });
      cameras.insert(at, ui);
    }
  if (cameras.empty()) return;

  engine::Input& input = GetEngine().GetInput();
  for (int i = 0; i < input.TouchCount(); ++i) ProcessTouch(cameras, input.GetTouch(i));
  ProcessMouse(cameras);
}

void UiCamera::ProcessTouch(const std::vector<UiCamera*>& cameras, const engine::Touch& touch) {
  InputState& s = State();
  engine::Input& input = engine::Input::Current();
  using Phase = engine::Touch::Phase;
  auto known = s.touches.find(touch.fingerId);
  if (known == s.touches.end()) {
    // A touch is ours from its press: not one that an earlier layer claimed, and with multi-touch
    // off not a second finger.
    if (touch.phase != Phase::Began || input.IsTouchClaimed(touch.fingerId)) return;
    if (!s.multiTouch && !s.touches.empty()) return;
    if (!cameras.front()->useTouch && !(touch.fingerId == 0 && cameras.front()->useMouse)) return;
    known = s.touches.emplace(touch.fingerId, TouchState{}).first;
    known->second.fingerId = touch.fingerId;
  }
  TouchState& t = known->second;
  t.position = touch.position;
  t.delta = touch.deltaPosition;
  s.current = &t;

  const bool moved = touch.deltaPosition.SqrLength() > 0;
  if (touch.phase == Phase::Began || moved || touch.phase == Phase::Ended || touch.phase == Phase::Canceled) {
    const Hit hit = Raycast(cameras, touch.position);
    t.current = hit.object;
    s.currentCamera = hit.camera;
    if (hit.object) {
      s.lastHitPoint = hit.point;
      input.ClaimTouch(touch.fingerId);
    }
  }

  if (touch.phase == Phase::Began) {
    t.pressed = t.current;
    t.totalDelta = {};
    Send(t.pressed, "OnPress", true);
  } else if (moved) {
    t.totalDelta += touch.deltaPosition;
    t.farthestPx = std::max(t.farthestPx, t.totalDelta.Length());
  }
  // A touch becomes a drag once it has gone past the drag threshold, so that a finger's jitter
  // never counts as one; the first drag report carries the whole way since the press.
  if (touch.phase != Phase::Began && moved && t.pressed) {
    if (!t.dragStarted && t.farthestPx >= DragThresholdPx()) {
      t.dragStarted = true;
      Send(t.pressed, "OnDragStart");
      Send(t.pressed, "OnDrag", t.totalDelta);
    } else if (t.dragStarted) {
      Send(t.pressed, "OnDrag", touch.deltaPosition);
    }
  }

  if (touch.phase == Phase::Ended || touch.phase == Phase::Canceled) {
    const engine::Handle<engine::SceneObject> pressed = t.pressed;
    const bool click = touch.phase == Phase::Ended && pressed && t.current == pressed.Get() &&
                       (!t.dragged || t.farthestPx < DragThresholdPx());
    if (t.dragStarted) Send(pressed, "OnDragEnd");
    Send(pressed, "OnPress", false);
    if (click) {
      Send(pressed, "OnClick");
      const double now = engine::Engine::Current().GetTime().realtimeSinceStartup;
      if (s.lastClicked == pressed.Get() && now - s.lastClickSecs < DOUBLE_CLICK_SECS) {
        Send(pressed, "OnDoubleClick");
        s.lastClicked.Reset();
      } else {
        s.lastClicked = pressed;
        s.lastClickSecs = now;
      }
    }
    s.current = nullptr;
    s.touches.erase(touch.fingerId);
    return;
  }
  s.current = nullptr;
}

void UiCamera::ProcessMouse(const std::vector<UiCamera*>& cameras) {
  InputState& s = State();
  engine::Input& input = engine::Input::Current();
  if (!input.MousePresent() || !cameras.front()->useMouse) return;
  // While the button is down the hover stays where it was.
  if (!s.touches.contains(0)) {
    // A button held down on another layer (a dialog), or the pointer over one, leaves nothing
    // hovered here.
    bool heldElsewhere = input.IsPointerClaimed();
    for (int i = 0; i < input.TouchCount(); ++i) heldElsewhere = heldElsewhere || input.GetTouch(i).fingerId == 0;
    const Hit hit = heldElsewhere ? Hit{} : Raycast(cameras, input.MousePosition());
    if (s.hovered != hit.object) {
      const engine::Handle<engine::SceneObject> left = s.hovered;
      s.hovered = hit.object;
      Send(left, "OnHover", false);
      Send(s.hovered, "OnHover", true);
    }
  }
  if (input.ScrollDelta() != 0 && !input.IsPointerClaimed()) Send(s.hovered, "OnScroll", input.ScrollDelta());
}

}  // namespace toolkit
