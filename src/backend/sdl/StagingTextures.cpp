/*
 * Keeps a small pool of streaming textures, one per Kind, into which the processor writes pictures
 * at the size they are drawn. Stage finds or makes the texture, flushes the queued draws, locks
 * it, copies or stretches the pixels in and returns it. The pool keeps ownership, and a later
 * Stage may overwrite or free what an earlier one returned.
 */
#include "backend/sdl/StagingTextures.h"

#include <algorithm>
#include <cstring>

namespace backend {
namespace {
constexpr size_t MOST_STAGINGS = 16;  // ways of drawing in use at once; the least used goes first
}  // namespace

StagingTextures::~StagingTextures() { Clear(); }

void StagingTextures::Clear() {
  for (Staging& staging : _stagings) Free(staging);
  _stagings.clear();
}

void StagingTextures::Free(Staging& staging) {
  // The surface only borrows the texture's pixels, so freeing it leaves them alone.
  if (staging.pixels) SDL_FreeSurface(staging.pixels);
  if (staging.texture) SDL_DestroyTexture(staging.texture);
  staging = {};
}

StagingTextures::Staging* StagingTextures::Find(const Kind& kind, int widthPx, int heightPx) {
  auto it = std::find_if(_stagings.begin(), _stagings.end(), [&](const Staging& s) { return s.kind == kind; });
  if (it != _stagings.end() && it->widthPx >= widthPx && it->heightPx >= heightPx) return &*it;
  // A new kind, or one that must grow: made anew, as large as every draw of its kind so far.
  const int w = std::max(widthPx, it != _stagings.end() ? it->widthPx : 0);
  // Neither side shrinks: 100 x 50 followed by a request for 60 x 80 makes 100 x 80, which then
  // serves both.
  const int h = std::max(heightPx, it != _stagings.end() ? it->heightPx : 0);
  Staging made{kind, SDL_CreateTexture(_renderer, kind.format, SDL_TEXTUREACCESS_STREAMING, w, h), nullptr, w, h, 0};
  void* pixels = nullptr;
  int pitch = 0;
  if (made.texture && SDL_LockTexture(made.texture, nullptr, &pixels, &pitch) == 0) {
    made.pixels = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, kind.format);
    SDL_UnlockTexture(made.texture);
  }
  // Reached when the texture, the lock or the surface failed. A smaller staging of this kind is
  // still in the pool, as it is replaced only below.
  if (!made.pixels) {
    Free(made);
    return nullptr;
  }
  SDL_SetTextureBlendMode(made.texture, kind.mode);
  if (it != _stagings.end()) {
    Free(*it);
    *it = made;
    return &*it;
  }
  if (_stagings.size() >= MOST_STAGINGS) {
    auto oldest = std::min_element(_stagings.begin(), _stagings.end(),
                                   [](const Staging& a, const Staging& b) { return a.usedAt < b.usedAt; });
    Free(*oldest);
    _stagings.erase(oldest);
  }
  _stagings.push_back(made);
  return &_stagings.back();
}

SDL_Texture* StagingTextures::Stage(const Kind& kind, SDL_Surface* picture, const SDL_Rect& src, int widthPx,
                                    int heightPx, bool linear) {
  Staging* staging = Find(kind, widthPx, heightPx);
  if (!staging) return nullptr;
  // A counter rather than a clock, so no two uses tie when the least used is sought.
  staging->usedAt = ++_uses;
  SDL_RenderFlush(_renderer);  // a copy from it still waiting in SDL's queue would read the new pixels
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(staging->texture, nullptr, &pixels, &pitch) != 0) return nullptr;
  // The surface must follow the address this lock gave, not the one from when it was made.
  staging->pixels->pixels = pixels;
  const SDL_Rect area{0, 0, widthPx, heightPx};
  int failed = 0;
  // Copied row by row because the two pitches may differ. The 4 bytes per pixel require a 32-bit
  // format.
  if (src.w == widthPx && src.h == heightPx) {
    for (int y = 0; y < heightPx; ++y)
      std::memcpy(static_cast<Uint8*>(pixels) + static_cast<size_t>(y) * static_cast<size_t>(pitch),
                  static_cast<const Uint8*>(picture->pixels) + static_cast<size_t>(src.y + y) * static_cast<size_t>(picture->pitch) +
                      static_cast<size_t>(src.x) * 4,
                  static_cast<size_t>(widthPx) * 4);
  } else if (linear && src.w > 1 && src.h > 1) {
    // Linear filtering is used only when the source has at least two pixels each way; thinner ones
    // go to the plain stretch.
    failed = SDL_SoftStretchLinear(picture, &src, staging->pixels, &area);
  } else {
    failed = SDL_SoftStretch(picture, &src, staging->pixels, &area);
  }
  SDL_UnlockTexture(staging->texture);
  return failed ? nullptr : staging->texture;
}

void StagingTextures::ForgetTarget(std::uint32_t target) {
  for (auto it = _stagings.begin(); it != _stagings.end();) {
    if (it->kind.target == target) {
      Free(*it);
      it = _stagings.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace backend
