/*
 * Render works through cached stages: a changed widget rebuilds its mesh, a new mesh or a moved
 * transform redoes the world positions, and pixel positions, snapping and alpha are worked out on
 * each draw. Setters that alter the size, pivot or colour channels mark the widget changed, while
 * alpha and depth are read afresh and leave the cache alone.
 */
#include "toolkit/Widget.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "toolkit/Panel.h"

namespace toolkit {

// Alpha enters at draw time through FinalAlpha(), so a fade keeps the cached mesh.
void Widget::SetAlpha(float alpha) { _color.a = alpha; }

float Widget::FinalAlpha() const {
  float alpha = _color.a;
  for (const engine::SceneObject* o = &Owner(); o; o = o->Parent()) {
    // The widget's own alpha is already in the product, but a panel on the same object still
    // counts: 0.5 under a panel at 0.5 gives 0.25.
    if (o != &Owner())
      if (const Widget* w = o->GetComponent<Widget>()) alpha *= w->Alpha();
    if (const Panel* p = o->GetComponent<Panel>()) alpha *= p->alpha;
  }
  return alpha;
}

void Widget::SetColor(engine::Color color) {
  if (color.r != _color.r || color.g != _color.g || color.b != _color.b) MarkAsChanged();
  _color = color;
}

void Widget::SetPivot(Pivot pivot) {
  _pivot = pivot;
  MarkAsChanged();
}

void Widget::SetWidth(float width) { SetSize(width, _height); }
void Widget::SetHeight(float height) { SetSize(_width, height); }

void Widget::SetSize(float width, float height) {
  if (width == _width && height == _height) return;
  _width = width;
  _height = height;
  MarkAsChanged();
}

engine::Vector2 Widget::PivotFraction(Pivot pivot) {
  const int i = static_cast<int>(pivot);
  // Relies on the enum running row by row from the top left, three to a row: Right is 5, so x is 2
  // * 0.5 = 1 and y is 1 - 1 * 0.5 = 0.5.
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

engine::Rect Widget::LocalRect() const {
  const engine::Vector2 p = PivotFraction(_pivot);
  return {-p.x * _width, -p.y * _height, _width, _height};
}

std::array<engine::Vector3, 4> Widget::WorldCorners() const {
  const engine::Rect r = LocalRect();
  const engine::Transform& t = GetTransform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.YMax(), 0}),
          t.TransformPoint({r.XMax(), r.YMax(), 0}), t.TransformPoint({r.XMax(), r.y, 0})};
}

Panel* Widget::GetPanel() const {
  const unsigned version = GetTransform().Version();
  // A lookup that found no panel is remembered too, until the version moves or MarkAsChanged
  // resets it.
  if (version != _panelVersion) {
    _panel = Owner().GetComponentInParent<Panel>();
    _panelVersion = version;
  }
  return _panel.Get();
}

engine::Renderable::SortKey Widget::GetSortKey() const {
  const Panel* panel = GetPanel();
  return {panel ? panel->depth : 0, _depth};
}

void Widget::UpdateWorldPositions() {
  const engine::Matrix4x4& m = GetTransform().LocalToWorld();
  _worldPositions.resize(_mesh.parts.size());
  for (size_t i = 0; i < _mesh.parts.size(); ++i) {
    auto& out = _worldPositions[i];
    out.clear();
    for (const MeshVertex& v : _mesh.parts[i].vertices) out.push_back(m.MultiplyPoint({v.position.x, v.position.y, 0}));
  }
  _transformVersion = GetTransform().Version();
}

void Widget::Render(engine::RenderContext& ctx) {
  // Comes before the test of _changed, so that a MarkAsChanged made in it takes effect in this
  // same draw.
  BeforeDraw();
  if (_changed) {
    _mesh.Clear();
    BuildMesh(_mesh);
    _changed = false;
    // The new mesh may have other parts and vertices, and the draw loop indexes _worldPositions in
    // step with them, so the positions must be redone even if the transform stood still.
    _transformVersion = ~0u;
  }
  if (_transformVersion != GetTransform().Version()) UpdateWorldPositions();

  const float alpha = FinalAlpha();
  if (alpha <= 0.001f) return;
  if (const Panel* panel = GetPanel()) {
    std::optional<engine::RectInt> clip = panel->CombinedClipRectPx(ctx);
    if (clip) {
      const engine::RectInt visible = clip->Intersect(ctx.viewportPx);
      if (visible.Empty()) return;
      ctx.renderer.SetClipRect(visible);
    }
  }
  const PixelSnap snapping = Snapping();
  engine::Vector2 offset{0, 0};
  if (snapping == PixelSnap::Offset && !_worldPositions.empty() && !_worldPositions[0].empty()) {
    const engine::Vector2 first = ctx.WorldToPixel(_worldPositions[0][0]);
    // One shift for all vertices keeps their spacing: a first corner at x 10.3 moves everything by
    // -0.3.
    offset = {std::round(first.x) - first.x, std::round(first.y) - first.y};
  }
  for (size_t i = 0; i < _mesh.parts.size(); ++i) {
    const MeshPart& part = _mesh.parts[i];
    if (part.indices.empty()) continue;
    _scratch.clear();
    for (size_t k = 0; k < part.vertices.size(); ++k) {
      const MeshVertex& v = part.vertices[k];
      engine::Vector2 p = ctx.WorldToPixel(_worldPositions[i][k]) + offset;
      if (snapping == PixelSnap::Corners) p = {std::round(p.x), std::round(p.y)};
      _scratch.push_back({p, v.color.WithAlpha(v.color.a * alpha), v.uv});
    }
    ctx.renderer.DrawTriangles(part.texture ? part.texture->Id() : 0, _scratch, part.indices);
  }
}

}  // namespace toolkit
