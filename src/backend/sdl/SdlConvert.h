#pragma once
// Conversions between the engine's pixel and colour types and SDL's.
#include <SDL.h>

#include "engine/Image.h"
#include "engine/math/Color.h"

namespace backend {

Uint8 ColorChannel(float value);  // [0, 1] -> 0..255, clamped
SDL_Color ToSdlColor(engine::Color color);
// Any surface to straight-alpha RGBA rows; false when SDL cannot convert its format.
bool SurfaceToImage(SDL_Surface* surface, engine::Image& out);
// The same into `rows` of the surface's size, in their channel order (false when their size
// differs).
bool SurfaceToRows(SDL_Surface* surface, const engine::PixelRows& rows);

}  // namespace backend
