#pragma once
// The cached geometry of a widget in its own local space: one or more parts, each drawn with
// one texture. Colours are final except for the widget's alpha, which is applied when drawing.
#include <memory>
#include <vector>

#include "engine/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace toolkit {

struct MeshVertex {
  engine::Vector2 position;  // local UI units, y up
  engine::Vector2 uv;        // texture coordinates, origin top-left
  engine::Color color;
};

struct MeshPart {
  std::shared_ptr<engine::Texture> texture;  // null: plain colour
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;

  // A quad over `rect` (local units, y up) showing `uv` (u0, v0 top-left .. u1, v1 bottom-right).
  void AddQuad(const engine::Rect& rect, engine::Vector2 uvTopLeft, engine::Vector2 uvBottomRight, engine::Color color);
};

struct WidgetMesh {
  std::vector<MeshPart> parts;
  void Clear() { parts.clear(); }
  MeshPart& AddPart(std::shared_ptr<engine::Texture> texture) {
    parts.push_back({std::move(texture), {}, {}});
    return parts.back();
  }
};

}  // namespace toolkit
