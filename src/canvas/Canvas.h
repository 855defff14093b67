#pragma once
// A screen-space surface for dialogs, drawn over the toolkit's screens.
//
// The canvas measures `referenceResolution` canvas units scaled to the screen: the scale factor
// (screen pixels per canvas unit) blends the width ratio and the height ratio by
// `matchWidthOrHeight` (0: width decides, 1: height decides; blended in log space so that the
// two ratios weigh alike). With `screenMatch` Expand the whole reference resolution fits on the
// screen instead: the tighter of the two ratios decides (a phone held upright shows the
// reference width and more height). Its own rect transform covers the screen, origin at the bottom-left.
//
// It draws itself through a camera of its own (added on its object, depth `cameraDepth`, no
// clearing, seeing only LAYER), so it lands over every camera of lower depth; it draws only for
// that camera. Below it, objects are drawn in hierarchy order: an object before its children,
// children in child order, so a later sibling covers an earlier one. Inactive objects and
// disabled graphics are skipped; a nested canvas draws itself.
//
// Once per frame, after all updates (LateUpdate), the canvas runs its layout pass: layout groups
// place their children, then rect transforms whose size changed raise their resize notice.
//
// The control that has the keyboard focus (EventSystem::FocusedControl) gets a ring around it,
// drawn over everything else on its canvas.
#include <functional>
#include <optional>

#include "canvas/TextRasterCache.h"
#include "engine/Camera.h"
#include "engine/Lifetime.h"
#include "engine/Renderable.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace canvas {

class Graphic;
class RectTransform;

class Canvas : public engine::Renderable {
 public:
  static constexpr int LAYER = 30;  // the layer of the canvas's object, which its camera sees

  enum class ScreenMatch { MatchWidthOrHeight, Expand };

  engine::Vector2 referenceResolution{1920, 1080};
  ScreenMatch screenMatch = ScreenMatch::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f;
  float cameraDepth = 100;

  std::string_view TypeName() const override { return "Canvas"; }

  // Screen pixels per canvas unit.
  float ScaleFactor() const;
  // The canvas's size in canvas units (the screen size divided by the scale factor).
  engine::Vector2 SizeUnits() const;
  engine::Camera* GetCamera() const { return _camera.Get(); }
  TextRasterCache& TextCache() { return _textCache; }

  // One object on the canvas as the walk sees it.
  struct Node {
    engine::SceneObject* object = nullptr;
    engine::Matrix4x4 toPixel;  // the object's space to screen pixels (origin top-left)
    engine::Rect localRect;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<engine::RectInt> clipPx;  // from masks above (screen pixels, top-left)
  };
  struct Hit {
    Graphic* graphic = nullptr;
    bool interactable = true;  // no canvas group above switched interaction off
  };
  // The topmost enabled raycast-target graphic under `screenPx` (origin bottom-left), if any;
  // none off the screen, where a part of the canvas that reaches beyond it is not seen.
  Hit Raycast(engine::Vector2 screenPx);
  // Runs the layout pass now (the canvas runs it every frame after all updates).
  void ForceUpdateCanvas();
  // Visits every active object on the canvas, parents before children (not nested canvases).
  void ForEachNode(const std::function<void(const Node&)>& visit) { Walk(visit); }

  void Render(engine::RenderContext& ctx) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void DrawFocusMark(engine::Renderer& renderer, const Node& node);
  void Walk(const std::function<void(const Node&)>& visit);
  void WalkChildren(const engine::SceneObject& parent, const Node& parentNode,
                    const std::function<void(const Node&)>& visit);
  static void ApplyObject(Node& node);

  engine::Handle<engine::Camera> _camera;
  TextRasterCache _textCache;
};

}  // namespace canvas
