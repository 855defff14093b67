#pragma once
// Kept textures of SDL's software renderer into which the processor writes a picture scaled (or
// copied) to the size it is drawn at, so that SDL then only blends, tints and fades it unscaled:
// SDL would scale and blend through a new, zero-filled buffer on every such draw.
//
// One staging texture serves one way of drawing (pixel format, blend mode, tinted or not, faded
// or not, into which target): SDL registers a texture with the last target it was drawn into and
// the last way it was drawn, and registering it anew takes memory, so each is drawn one way only.
// The pictures themselves are read, never drawn by SDL, on this road.
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

namespace backend {

class StagingTextures {
 public:
  struct Kind {
    std::uint32_t format = 0;  // SDL_PixelFormatEnum of the pictures it holds
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    bool tinted = false;
    bool faded = false;
    std::uint32_t target = 0;  // the engine's target it is drawn into (0: the screen)
    bool operator==(const Kind&) const = default;
  };

  explicit StagingTextures(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~StagingTextures();
  StagingTextures(const StagingTextures&) = delete;
  StagingTextures& operator=(const StagingTextures&) = delete;

  // Writes `src` of `picture` (its pixels, in the kind's format) into the staging texture of
  // `kind`, scaled to widthPx x heightPx at its top-left corner, and returns that texture; null
  // when none could be made.
  SDL_Texture* Stage(const Kind& kind, SDL_Surface* picture, const SDL_Rect& src, int widthPx, int heightPx,
                     bool linear);
  // Forgets the staging textures drawn into `target` (it is going).
  void ForgetTarget(std::uint32_t target);
  // Frees every staging texture (before the renderer goes).
  void Clear();

 private:
  struct Staging {
    Kind kind;
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // over the texture's own pixels
    int widthPx = 0;
    int heightPx = 0;
    std::uint64_t usedAt = 0;
  };
  static void Free(Staging& staging);
  Staging* Find(const Kind& kind, int widthPx, int heightPx);

  SDL_Renderer* _renderer;
  std::vector<Staging> _stagings;
  std::uint64_t _uses = 0;
};

}  // namespace backend
