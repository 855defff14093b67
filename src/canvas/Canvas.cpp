/*
 * Lays out, draws and hit-tests a tree of objects with one shared traversal. Walk starts at the
 * canvas's own object, and WalkChildren hands matrix, rectangle, alpha, interaction flags and clip
 * down in a Node, worked out afresh on every walk. The layout pass, Render and Raycast differ only
 * in the visitor they pass, so the graphic drawn last at a point is also the one Raycast prefers.
 * LateUpdate runs the layout pass, which settles sizes and then tells the listeners.
 */
#include "canvas/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "canvas/CanvasGroup.h"
#include "canvas/EventSystem.h"
#include "canvas/Graphic.h"
#include "canvas/LayoutGroup.h"
#include "canvas/RectMask.h"
#include "canvas/RectTransform.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace canvas {

using engine::Matrix4x4;
using engine::Rect;
using engine::RectInt;
using engine::SceneObject;
using engine::Vector2;

namespace {

// Visits enabled graphics in component order, so of two on one object the later is drawn on top
// and wins the hit.
template <class F>
void ForEachGraphic(const SceneObject& object, F&& f) {
  for (int i = 0; i < object.ComponentCount(); ++i)
    if (auto* g = dynamic_cast<Graphic*>(object.ComponentAt(i)); g && g->Enabled()) f(*g);
}

// The screen-pixel bounding box of a rectangle of an object's space.
RectInt PixelBounds(const Matrix4x4& toPixel, const Rect& r) {
  // The start values lie far beyond real pixels, so the first corner replaces them. All four
  // corners are needed because under rotation any of them can be the outermost.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector2 c : {Vector2{r.x, r.y}, Vector2{r.XMax(), r.y}, Vector2{r.x, r.YMax()}, Vector2{r.XMax(), r.YMax()}}) {
    const engine::Vector3 p = toPixel.MultiplyPoint({c.x, c.y, 0});
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Rounded outwards so that partly covered pixels stay inside: 10.3 to 20.2 gives left 10 and
  // width 11.
  const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
  return {left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
}

// A pixel point back in an object's space; false when the object is squashed to nothing.
bool PixelToLocal(const Matrix4x4& m, Vector2 px, Vector2& local) {
  // Takes off the translation and applies the inverse of the 2x2 part; depth plays no role.
  const float a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1];
  const float det = a * d - b * c;
  if (std::abs(det) < 1e-9f) return false;
  const float x = px.x - m.m[0][3], y = px.y - m.m[1][3];
  local = {(d * x - b * y) / det, (-c * x + a * y) / det};
  return true;
}

}  // namespace

// Example: a 3840x1080 screen with a 1920x1080 reference has ratios 2 and 1. Their logs are 1 and
// 0, so a match of 0.5 gives 2^0.5, about 1.41, while Expand gives 1.
float Canvas::ScaleFactor() const {
  const Vector2 screen = GetEngine().ScreenSizePx();
  // A size of zero or less would break the logarithms here and the division in SizeUnits, so the
  // scale falls back to 1.
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  if (screenMatch == ScreenMatch::Expand)
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  const float logW = std::log2(screen.x / referenceResolution.x);
  const float logH = std::log2(screen.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(logW + (logH - logW) * match);
}

Vector2 Canvas::SizeUnits() const { return GetEngine().ScreenSizePx() / ScaleFactor(); }

void Canvas::Awake() {
  Owner().SetLayer(LAYER);
  RectTransform& rt = GetOrAddRect(Owner());
  rt.StretchToParent();
  rt.pivot = {0, 0};
  // A camera already on the object is reused, but its depth, clearing and culling mask are
  // overwritten.
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (!camera) camera = Owner().AddComponent<engine::Camera>();
  camera->depth = cameraDepth;
  camera->clearFlags = engine::Camera::ClearFlags::Nothing;
  camera->cullingMask = 1u << LAYER;
  _camera = camera;
}

void Canvas::OnEnable() {
  // Depth is read again here, so a cameraDepth changed after Awake takes effect when the canvas is
  // next enabled.
  if (engine::Camera* camera = _camera.Get()) camera->depth = cameraDepth;
  EventSystem::Ensure(GetEngine());
}

void Canvas::LateUpdate() { ForceUpdateCanvas(); }

// The node arrives with its parent's values. Alphas multiply (0.5 under 0.5 gives 0.25), and a
// flag once false stays false further down. Since this runs before the visit, a group or mask also
// affects graphics on its own object.
void Canvas::ApplyObject(Node& node) {
  if (const auto* group = node.object->GetComponent<CanvasGroup>(); group && group->Enabled()) {
    node.alpha *= group->alpha;
    node.interactable = node.interactable && group->interactable;
    node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
  }
  if (const auto* mask = node.object->GetComponent<RectMask>(); mask && mask->Enabled()) {
    // The clip is an upright pixel box, so a rotated mask clips to its bounding box, not to its
    // slanted edges.
    const RectInt bounds = PixelBounds(node.toPixel, node.localRect);
    node.clipPx = node.clipPx ? node.clipPx->Intersect(bounds) : bounds;
  }
}

void Canvas::Walk(const std::function<void(const Node&)>& visit) {
  const float s = ScaleFactor();
  const Vector2 size = SizeUnits();
  Node root;
  root.object = &Owner();
  // Canvas units (origin bottom-left, y up) to screen pixels (origin top-left, y down).
  root.toPixel.m[0][0] = s;
  // At scale 2 on a screen 1080 pixels high, y 100 in canvas units becomes 1080 - 200 = 880 from
  // the top.
  root.toPixel.m[1][1] = -s;
  root.toPixel.m[1][3] = GetEngine().ScreenSizePx().y;
  root.localRect = {0, 0, size.x, size.y};
  ApplyObject(root);
  visit(root);
  WalkChildren(Owner(), root, visit);
}

void Canvas::WalkChildren(const SceneObject& parent, const Node& parentNode,
                          const std::function<void(const Node&)>& visit) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    SceneObject* child = parent.Child(i);
    // Skipping a child skips its whole subtree, so checking ActiveSelf is enough: nothing below an
    // inactive child is reached.
    if (!child->ActiveSelf() || child->GetComponent<Canvas>()) continue;
    // Each child starts from a copy, so one sibling's group or mask never reaches the next.
    // Without a RectTransform the child keeps its parent's matrix and rectangle.
    Node node = parentNode;
    node.object = child;
    if (const auto* rt = child->GetComponent<RectTransform>()) {
      node.toPixel = parentNode.toPixel * rt->LocalMatrixIn(parentNode.localRect);
      node.localRect = rt->LocalRectIn(parentNode.localRect);
    }
    ApplyObject(node);
    visit(node);
    WalkChildren(*child, node, visit);
  }
}

void Canvas::ForceUpdateCanvas() {
  // Resize listeners run only after the walk, so they can change the tree without disturbing it.
  // Handles are kept because one listener may destroy the object of another.
  std::vector<engine::Handle<RectTransform>> resized;
  Walk([&](const Node& node) {
    // Arranging happens before the walk goes down, so the children's rectangles are already read
    // from their new places in this same pass.
    if (auto* layout = node.object->GetComponent<LayoutGroup>(); layout && layout->Enabled())
      layout->Arrange(node.localRect);
    if (auto* rt = node.object->GetComponent<RectTransform>())
      if (rt->NoteSize({node.localRect.width, node.localRect.height})) resized.emplace_back(rt);
  });
  for (auto& rt : resized)
    if (rt) rt->onResize.Invoke();
}

Canvas::Hit Canvas::Raycast(Vector2 screenPx) {
  const Vector2 screen = GetEngine().ScreenSizePx();
  const Vector2 px{screenPx.x, screen.y - screenPx.y};
  Hit hit;
  // Off the screen nothing of the canvas is seen, so nothing there can be touched.
  if (px.x < 0 || px.y < 0 || px.x >= screen.x || px.y >= screen.y) return hit;
  Walk([&](const Node& node) {
    // This passes over only the current node; its children are still visited, but they inherit the
    // false flag.
    if (!node.blocksRaycasts) return;
    if (node.clipPx) {
      const RectInt& c = *node.clipPx;
      if (px.x < c.x || px.y < c.y || px.x >= c.x + c.width || px.y >= c.y + c.height) return;
    }
    Vector2 local;
    if (!PixelToLocal(node.toPixel, px, local) || !node.localRect.Contains(local)) return;
    ForEachGraphic(*node.object, [&](Graphic& g) {
      // Each later match replaces the earlier one, so the topmost graphic remains when the walk
      // ends.
      if (g.raycastTarget) hit = {&g, node.interactable};
    });
  });
  return hit;
}

void Canvas::Render(engine::RenderContext& ctx) {
  if (&ctx.camera != _camera.Get()) return;
  const EventSystem* events = EventSystem::Current();
  const SceneObject* focused = events ? events->FocusedControl() : nullptr;
  std::optional<Node> focusedNode;
  Walk([&](const Node& node) {
    // The node is copied because the mark is drawn after the walk, on top of every graphic, with
    // the control's own matrix and clip.
    if (node.object == focused) focusedNode = node;
    DrawContext dc{ctx.renderer, *this, node.toPixel, node.localRect, node.alpha};
    ForEachGraphic(*node.object, [&](Graphic& g) {
      ctx.renderer.SetClipRect(node.clipPx ? node.clipPx->Intersect(ctx.viewportPx) : ctx.viewportPx);
      g.Draw(dc);
    });
  });
  if (focusedNode) {
    ctx.renderer.SetClipRect(focusedNode->clipPx ? focusedNode->clipPx->Intersect(ctx.viewportPx) : ctx.viewportPx);
    DrawFocusMark(ctx.renderer, *focusedNode);
  }
  // Leaves the plain viewport clip behind, so the last mask does not cut what is drawn next.
  ctx.renderer.SetClipRect(ctx.viewportPx);
}

// A dark ring with a light one inside it, a little outside the control: it shows on the white
// boxes and the coloured buttons alike. Its width is in screen pixels, whatever the control's scale.
void Canvas::DrawFocusMark(engine::Renderer& renderer, const Node& node) {
  constexpr engine::Color DARK{0.05f, 0.22f, 0.70f, 1}, LIGHT{1, 1, 1, 1};
  // Pixels per local unit along the x axis, also right under rotation. The lower bound keeps the
  // division below valid for a control scaled to nothing.
  const float unitPx = std::max(1e-3f, std::hypot(node.toPixel.m[0][0], node.toPixel.m[1][0]));
  const Vector2 screen = GetEngine().ScreenSizePx();
  const float px = std::max(2.0f, std::round(std::min(screen.x, screen.y) / 450)) / unitPx;  // 2 px up to 1350
  DrawContext dc{renderer, *this, node.toPixel, node.localRect, node.alpha};
  // `outside` is how far the outer edge lies from the control, and `width` runs inwards from
  // there. The side strips leave out the corners, so nothing is painted twice.
  auto ring = [&](float outside, float width, engine::Color color) {
    const Rect r{node.localRect.x - outside, node.localRect.y - outside, node.localRect.width + 2 * outside,
                 node.localRect.height + 2 * outside};
    const Rect whole{0, 0, 1, 1};
    dc.DrawQuad(nullptr, {r.x, r.y, r.width, width}, whole, color);
    dc.DrawQuad(nullptr, {r.x, r.YMax() - width, r.width, width}, whole, color);
    dc.DrawQuad(nullptr, {r.x, r.y + width, width, r.height - 2 * width}, whole, color);
    dc.DrawQuad(nullptr, {r.XMax() - width, r.y + width, width, r.height - 2 * width}, whole, color);
  };
  // With px worth 2 screen pixels, the dark ring covers 8 to 2 pixels outside the control and the
  // light one the last 2.
  ring(4 * px, 3 * px, DARK);
  ring(px, px, LIGHT);
}

}  // namespace canvas
