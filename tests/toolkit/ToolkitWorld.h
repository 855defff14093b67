#pragma once
// A test world for toolkit tests: the recording renderer (its output size is the screen size),
// a fake font rasteriser that counts its calls, and a UI root with one UI camera.
#include <memory>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "engine/SceneObject.h"
#include "support/RecordingRenderer.h"
#include "support/TestWorld.h"
#include "toolkit/TextCache.h"
#include "toolkit/UiCamera.h"
#include "toolkit/UiRoot.h"

namespace toolkit_tests {

// Text images of 10 px per byte by the size in px per line; an outline adds it on every side.
class FakeFonts final : public engine::FontRasterizer {
 public:
  bool Rasterize(const engine::TextStyle& style, std::string_view utf8, engine::Image& out) override {
    ++calls;
    lastStyle = style;
    const engine::Vector2 size = Measure(style, utf8);
    out.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    return true;
  }
  engine::Vector2 Measure(const engine::TextStyle& style, std::string_view utf8) override {
    return {static_cast<float>(10 * utf8.size() + 2 * style.outlinePx),
            static_cast<float>(style.sizePx + 2 * style.outlinePx)};
  }
  int calls = 0;
  engine::TextStyle lastStyle;
};

// Records the toolkit's reports it receives, as "OnPress(true)", "OnClick", "OnDrag(3,0)", ...
class ReportRecorder : public engine::Component {
 public:
  std::vector<std::string> reports;
  const engine::MessageTable* Messages() const override {
    static constexpr engine::MessageHandler handlers[] = {
        engine::Handler<&ReportRecorder::OnPress>("OnPress"),
        engine::Handler<&ReportRecorder::OnClick>("OnClick"),
        engine::Handler<&ReportRecorder::OnDoubleClick>("OnDoubleClick"),
        engine::Handler<&ReportRecorder::OnHover>("OnHover"),
        engine::Handler<&ReportRecorder::OnDragStart>("OnDragStart"),
        engine::Handler<&ReportRecorder::OnDrag>("OnDrag"),
        engine::Handler<&ReportRecorder::OnDragEnd>("OnDragEnd"),
        engine::Handler<&ReportRecorder::OnScroll>("OnScroll"),
    };
    static constexpr engine::MessageTable table{handlers, nullptr};
    return &table;
  }
  void OnPress(bool down) { reports.push_back(down ? "OnPress(true)" : "OnPress(false)"); }
  void OnClick() { reports.push_back("OnClick"); }
  void OnDoubleClick() { reports.push_back("OnDoubleClick"); }
  void OnHover(bool over) { reports.push_back(over ? "OnHover(true)" : "OnHover(false)"); }
  void OnDragStart() { reports.push_back("OnDragStart"); }
  void OnDrag(engine::Vector2 d) {
    reports.push_back("OnDrag(" + std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y)) + ")");
    if (markDragged && toolkit::UiCamera::CurrentTouch()) toolkit::UiCamera::CurrentTouch()->MarkDragged();
  }
  void OnDragEnd() { reports.push_back("OnDragEnd"); }
  void OnScroll(float delta) { reports.push_back("OnScroll(" + std::to_string(static_cast<int>(delta)) + ")"); }
  bool markDragged = false;  // behave like a drag camera
};

class ToolkitWorld {
 public:
  explicit ToolkitWorld(engine::Vector2 screenPx = {1280, 720}, int manualHeight = 720) {
    toolkit::TextCache::Reset();
    toolkit::UiCamera::ResetInputState();
    auto recording = std::make_unique<testing_support::RecordingRenderer>(screenPx);
    auto fakeFonts = std::make_unique<FakeFonts>();
    renderer = recording.get();
    fonts = fakeFonts.get();
    world.GetEngine().GetBackend().renderer = std::move(recording);
    world.GetEngine().GetBackend().fonts = std::move(fakeFonts);
    root = world.Create("UI Root");
    uiRoot = root->AddComponent<toolkit::UiRoot>();
    uiRoot->manualHeight = manualHeight;
    uiRoot->Apply();
    cameraObject = AddCamera("Camera", 0);
  }

  // A UI camera below the root at `depth`, drawing and taking reports on `layer`.
  engine::SceneObject* AddCamera(std::string name, float depth, int layer = 0) {
    engine::SceneObject* o = world.Create(std::move(name), root);
    o->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->depth = depth;
    camera->cullingMask = 1u << layer;
    camera->clearFlags = engine::Camera::ClearFlags::Nothing;
    o->AddComponent<toolkit::UiCamera>();
    uiRoot->Apply();
    return o;
  }

  // An object with a tap area of `size` UI units centred at `position` and a report recorder.
  ReportRecorder* AddButton(std::string name, engine::Vector3 position, engine::Vector2 size, int layer = 0) {
    engine::SceneObject* o = world.Create(std::move(name), root);
    o->SetLayer(layer);
    o->GetTransform().SetLocalPosition(position);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = {size.x, size.y, 0};
    return o->AddComponent<ReportRecorder>();
  }

  // Screen pixels (origin bottom-left) of a world point seen by the main UI camera.
  engine::Vector2 ScreenOf(engine::Vector3 point) const {
    return cameraObject->GetComponent<engine::Camera>()->WorldToScreenPoint(point).XY();
  }

  engine::Input& Input() { return world.GetEngine().GetInput(); }
  void Step(int frames = 1) { world.Step(frames); }

  testing_support::TestWorld world;
  testing_support::RecordingRenderer* renderer = nullptr;
  FakeFonts* fonts = nullptr;
  engine::SceneObject* root = nullptr;
  toolkit::UiRoot* uiRoot = nullptr;
  engine::SceneObject* cameraObject = nullptr;
};

}  // namespace toolkit_tests
