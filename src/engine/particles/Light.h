#pragma once
// A point light. This renderer has no lighting, so a light shows as a soft additive glow of
// radius `range` around its object, brightest (its colour times `intensity`) at the centre.
// `range` is measured in the units of the object's local position (its parent's space): the
// object's own scale does not change it, the scale of its ancestors does.
#include <memory>
#include <vector>

#include "engine/Renderable.h"
#include "engine/Texture.h"
#include "engine/math/Color.h"

namespace engine {

class Light : public Renderable {
 public:
  float range = 10;
  float intensity = 1;
  Color color;
  SortKey sortKey;

  std::string_view TypeName() const override { return "Light"; }
  SortKey GetSortKey() const override { return sortKey; }
  void Render(RenderContext& ctx) override;

 private:
  std::shared_ptr<Texture> _glow;
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace engine
