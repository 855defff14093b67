#pragma once
// Base of everything the toolkit draws: a rectangle of Width x Height UI units around a pivot,
// with a colour, an alpha that is multiplied by the alpha of every widget and panel above it,
// and a depth that orders it within its panel (drawn by (panel depth, widget depth)).
//
// A widget keeps its geometry in a cache: BuildMesh runs again only after MarkAsChanged (every
// setter here calls it), and the world positions are redone only when the widget's transform
// or an ancestor's moved. The transform's scale multiplies the size, so code may size a widget
// either by Width/Height or by its local scale (the default size is 1 x 1).
#include <array>

#include "engine/Lifetime.h"
#include "engine/Renderable.h"
#include "engine/animation/AlphaTarget.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "toolkit/WidgetMesh.h"

namespace toolkit {

class Panel;

class Widget : public engine::Renderable, public engine::AlphaTarget {
 public:
  enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

  std::string_view TypeName() const override { return "Widget"; }

  float Alpha() const { return _color.a; }
  // Also what animation clips drive (engine::AlphaTarget).
  void SetAlpha(float alpha) override;
  float GetAlpha() const override { return _color.a; }
  // Own alpha times the alpha of every widget and panel on this object and above it.
  float FinalAlpha() const;
  engine::Color GetColor() const { return _color; }
  void SetColor(engine::Color color);
  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }
  Pivot GetPivot() const { return _pivot; }
  void SetPivot(Pivot pivot);
  float Width() const { return _width; }
  float Height() const { return _height; }
  void SetWidth(float width);
  void SetHeight(float height);
  void SetSize(float width, float height);
  // Makes the size match the content's natural size (does nothing for a plain widget).
  virtual void MakePixelPerfect() {}

  // The pivot as a fraction of the size from the bottom-left corner (0..1 on each axis).
  static engine::Vector2 PivotFraction(Pivot pivot);
  // The widget's rectangle in its local space (UI units, y up).
  engine::Rect LocalRect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<engine::Vector3, 4> WorldCorners() const;

  // Rebuilds the cached geometry before the next draw (and looks for the panel again: a panel
  // added above a widget is seen after this or after the widget's transform chain moved).
  void MarkAsChanged() {
    _changed = true;
    _panelVersion = ~0u;
  }
  bool IsChanged() const { return _changed; }
  // The panel that draws this widget (on this object or the nearest above), if any.
  Panel* GetPanel() const;

  SortKey GetSortKey() const override;
  void Render(engine::RenderContext& ctx) override;

 protected:
  // Fills `mesh` with this widget's geometry in local space for its current LocalRect().
  virtual void BuildMesh(WidgetMesh& mesh) = 0;
  // Called before every draw; a widget whose content depends on the screen (a label's pixel
  // size) checks it here and calls MarkAsChanged.
  virtual void BeforeDraw() {}
  // How the drawn geometry meets the target's pixel grid: moved as a whole so that its first
  // corner lies on a pixel (keeps text sharp), or every corner rounded (no seams between the
  // cells of a sliced sprite).
  enum class PixelSnap { None, Offset, Corners };
  virtual PixelSnap Snapping() const { return PixelSnap::None; }
  // The colour to put into the mesh: the widget's colour without its alpha (applied at draw).
  engine::Color MeshColor() const { return _color.WithAlpha(1); }

 private:
  void UpdateWorldPositions();

  // The panel lookup walks the parents; it is redone only when the transform chain changed
  // (re-parenting bumps the version too), since the sort asks for it many times per frame.
  mutable engine::Handle<Panel> _panel;
  mutable unsigned _panelVersion = ~0u;
  engine::Color _color = engine::Color::White();
  int _depth = 0;
  Pivot _pivot = Pivot::Center;
  float _width = 1;
  float _height = 1;
  bool _changed = true;
  unsigned _transformVersion = ~0u;
  WidgetMesh _mesh;
  std::vector<std::vector<engine::Vector3>> _worldPositions;  // per mesh part
  std::vector<engine::Vertex> _scratch;
};

}  // namespace toolkit
