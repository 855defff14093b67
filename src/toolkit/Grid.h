#pragma once
// Lays out the child objects in cells of cellWidth x cellHeight UI units: along x (Horizontal)
// or down y (Vertical), starting a new line after maxPerLine children (0: one line). The first
// cell is at the grid's origin; later lines go down (y) or right (x). Runs before the first frame,
// on Reposition(), and in the frame after repositionNow is set.
#include "engine/Component.h"

namespace toolkit {

class Grid : public engine::Component {
 public:
  enum class Arrangement { Horizontal, Vertical };

  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 200;
  float cellHeight = 200;
  int maxPerLine = 0;
  bool sorted = false;        // by object name instead of child order
  bool hideInactive = true;   // inactive children take no cell
  bool repositionNow = false;

  std::string_view TypeName() const override { return "Grid"; }
  void Reposition();

 protected:
  void Start() override { Reposition(); }
  void Update() override;
};

}  // namespace toolkit
