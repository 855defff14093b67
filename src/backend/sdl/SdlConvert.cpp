/*
 * Turns engine colours and SDL surfaces into the 8-bit layouts each side expects, with surface
 * pixels written straight into rows the caller provides.
 */
#include "backend/sdl/SdlConvert.h"

#include <algorithm>
#include <cmath>

namespace backend {

// Rounds to nearest after clamping, so 0.5 gives 128.
Uint8 ColorChannel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdlColor(engine::Color c) {
  return {ColorChannel(c.r), ColorChannel(c.g), ColorChannel(c.b), ColorChannel(c.a)};
}

bool SurfaceToImage(SDL_Surface* surface, engine::Image& out) {
  out.ResizeForWriting(surface->w, surface->h);  // every pixel is converted into it
  return SurfaceToRows(surface, engine::PixelRows::Of(out));
}

bool SurfaceToRows(SDL_Surface* surface, const engine::PixelRows& rows) {
  // The sizes are compared before locking, so a mismatch returns with no lock held.
  if (surface->w != rows.width || surface->h != rows.height || SDL_LockSurface(surface) != 0) return false;
  const Uint32 format = rows.order == engine::ChannelOrder::Bgra ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32;
  const bool ok = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                                    format, rows.data, rows.pitchBytes) == 0;
  SDL_UnlockSurface(surface);
  return ok;
}

}  // namespace backend
