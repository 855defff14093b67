#pragma once
// Two triangles that together draw an upright rectangle in one colour (a picture, a slice of a
// sliced picture, a band), read as that rectangle, and the part of it a clip rectangle lets
// through in whole pixels and whole texels. SDL's software renderer copies such a rectangle
// instead of rasterising two triangles; the renderer hands it the copy itself, cut to what shows,
// so that no copy reaches past its target (SDL would scale the whole picture into a buffer of its
// own first).
#include <optional>
#include <span>

#include "engine/Backend.h"
#include "engine/math/Rect.h"

namespace backend {

struct UprightQuad {
  engine::RectInt dstPx;        // the rectangle, in whole pixels of the target
  engine::Vector2 uvTopLeft;     // texture coordinates at its top-left corner
  engine::Vector2 uvBottomRight;  // and at its bottom-right corner (both greater: no mirroring)
  engine::Color color;
};

// The rectangle that the triangles a0 a1 a2 and b0 b1 b2 of `vertices` (corners on whole pixels)
// draw together, when they share one diagonal of an upright rectangle, have one colour and, when
// `textured`, map the texture onto it unmirrored and unturned; else nothing.
std::optional<UprightQuad> FindUprightQuad(std::span<const engine::Vertex> vertices, const int (&a)[3],
                                           const int (&b)[3], bool textured);

struct QuadCopy {
  engine::RectInt dstPx;  // within the clip rectangle
  engine::RectInt srcPx;  // texels of the texture, at least one a side
};

// The part of `quad` inside `clipPx` and the texels of a widthPx x heightPx texture that it
// shows (rounded to whole texels); nothing when none of it is inside.
std::optional<QuadCopy> CropQuad(const UprightQuad& quad, int widthPx, int heightPx, const engine::RectInt& clipPx);

}  // namespace backend
