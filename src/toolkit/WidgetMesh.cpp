/*
 * Appends a coloured, textured rectangle to a mesh part as four corners, clockwise from the top
 * left, and two triangles that share a diagonal.
 */
#include "toolkit/WidgetMesh.h"

namespace toolkit {

void MeshPart::AddQuad(const engine::Rect& rect, engine::Vector2 uvTopLeft, engine::Vector2 uvBottomRight,
                       engine::Color color) {
  // Read before the corners are added, so the indices of a second quad start at 4.
  const int first = static_cast<int>(vertices.size());
  vertices.push_back({{rect.x, rect.YMax()}, uvTopLeft, color});
  vertices.push_back({{rect.XMax(), rect.YMax()}, {uvBottomRight.x, uvTopLeft.y}, color});
  vertices.push_back({{rect.XMax(), rect.y}, uvBottomRight, color});
  vertices.push_back({{rect.x, rect.y}, {uvTopLeft.x, uvBottomRight.y}, color});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
}

}  // namespace toolkit
