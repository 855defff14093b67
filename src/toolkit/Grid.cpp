/*
 * Collects the children that take a cell, sorts them by name if asked, and turns two running
 * counters, the place along the line and the line number, into local positions. Each child keeps
 * its own z.
 */
#include "toolkit/Grid.h"

#include <algorithm>
#include <vector>

#include "engine/SceneObject.h"

namespace toolkit {

void Grid::Update() {
  if (!repositionNow) return;
  repositionNow = false;
  Reposition();
}

void Grid::Reposition() {
  std::vector<engine::SceneObject*> children;
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    engine::SceneObject* child = Owner().Child(i);
    if (!child->DestroyRequested() && (!hideInactive || child->ActiveSelf())) children.push_back(child);
  }
  // Stable, so children with equal names stay in child order; names compare as text, "Item10"
  // before "Item2".
  if (sorted)
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::SceneObject* a, const engine::SceneObject* b) { return a->Name() < b->Name(); });
  int along = 0, line = 0;
  for (engine::SceneObject* child : children) {
    engine::Transform& t = child->GetTransform();
    const float z = t.LocalPosition().z;
    const engine::Vector3 p = arrangement == Arrangement::Horizontal
                                  ? engine::Vector3{cellWidth * static_cast<float>(along), -cellHeight * static_cast<float>(line), z}
                                  : engine::Vector3{cellWidth * static_cast<float>(line), -cellHeight * static_cast<float>(along), z};
    if (t.LocalPosition() != p) t.SetLocalPosition(p);
    if (++along >= maxPerLine && maxPerLine > 0) {
      along = 0;
      ++line;
    }
  }
}

}  // namespace toolkit
