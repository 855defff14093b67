#pragma once
// Base of everything a camera draws. Each enabled renderable on an active object is drawn by
// every camera whose culling mask has its object's layer, in ascending SortKey order.
#include "engine/Backend.h"
#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

struct RenderContext {
  Renderer& renderer;
  const Camera& camera;
  Vector2 targetSizePx;
  RectInt viewportPx;  // the camera's viewport in target pixels (top-left origin)
  // World point to target pixels (origin top-left, y down), as Vertex::positionPx wants.
  Vector2 WorldToPixel(const Vector3& world) const;
};

class Renderable : public Component {
 public:
  struct SortKey {
    int group = 0;  // e.g. a panel's depth
    int order = 0;  // e.g. a widget's depth within its group
    auto operator<=>(const SortKey&) const = default;
  };
  virtual SortKey GetSortKey() const { return {}; }
  // Draws through ctx.renderer. Called once per camera and frame.
  virtual void Render(RenderContext& ctx) = 0;
};

}  // namespace engine
