#pragma once
// The engine's Renderer over an SDL_Renderer: textured triangles through SDL_RenderGeometry,
// render targets, clip rectangles and alpha blending.
//
// The screen is either the renderer's own output (a window) or an offscreen texture of the
// screen size ("offscreen screen"). The offscreen screen keeps the last finished frame for
// ReadPixels; with a window it is copied to the window when the frame is presented.
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/Backend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace backend {

class SdlRenderer final : public engine::Renderer {
 public:
  struct Options {
    // Draw the screen into a texture of `screenSizePx()` (or of the output size when empty).
    bool offscreenScreen = false;
    // Copy the offscreen screen to the renderer's output and present it (a window).
    bool presentToOutput = true;
    std::function<engine::Vector2()> screenSizePx;
  };

  // Takes ownership of `renderer` and of `surface` (the software renderer's surface, if any).
  SdlRenderer(SDL_Renderer* renderer, Options options, SDL_Surface* surface = nullptr);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // A software renderer with no window and no video subsystem: draws into an offscreen screen
  // of `screenSizePx()`; identical pixels on every run. Null (and an error line) on failure.
  static std::unique_ptr<SdlRenderer> CreateSoftware(std::function<engine::Vector2()> screenSizePx);

  engine::TextureId CreateTexture(const engine::Image& image, bool linearFilter) override;
  engine::TextureId CreateRenderTarget(int widthPx, int heightPx) override;
  void UpdateTexture(engine::TextureId texture, const engine::Image& image) override;
  // A streaming texture, locked while `write` sets its pixels: with the software renderer they
  // are the texture's own pixels, so nothing is copied. The last one destroyed is kept for the
  // next of its size (as a window of card pictures loads one as it drops one).
  engine::TextureId CreateTextureInPlace(int widthPx, int heightPx, bool linearFilter,
                                         const std::function<bool(const engine::PixelRows&)>& write) override;
  void DestroyTexture(engine::TextureId texture) override;
  engine::Vector2 OutputSizePx() const override;

  void BeginFrame() override;
  void SetTarget(engine::TextureId target) override;
  void Clear(engine::Color color) override;
  void SetClipRect(std::optional<engine::RectInt> clipPx) override;
  void DrawTriangles(engine::TextureId texture, std::span<const engine::Vertex> vertices, std::span<const int> indices,
                     engine::BlendMode blend) override;
  void EndFrame() override;
  // Only with an offscreen screen (false otherwise).
  bool ReadPixels(engine::Image& out) override;

  int TextureCount() const { return static_cast<int>(_textures.size()); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int widthPx = 0;
    int heightPx = 0;
    bool writtenInPlace = false;  // a streaming texture of CreateTextureInPlace
  };
  SDL_Texture* Find(engine::TextureId id) const;
  engine::TextureId Add(SDL_Texture* texture, int widthPx, int heightPx, bool writtenInPlace = false);
  void EnsureScreenTexture();
  SDL_Texture* ScreenTarget() const;  // what target 0 draws into (null: the output)

  SDL_Renderer* _renderer;
  SDL_Surface* _surface;
  Options _options;
  std::unordered_map<engine::TextureId, Entry> _textures;
  engine::TextureId _nextId = 1;
  engine::TextureId _target = 0;
  std::optional<engine::RectInt> _clip;
  SDL_Texture* _screen = nullptr;
  Entry _spare;  // the last texture written in place that was let go, kept for one of its size
  std::vector<SDL_Vertex> _converted;  // reused by every draw (SDL_Vertex is complete in the source)
  std::vector<int> _indices;
  int _screenWidthPx = 0;
  int _screenHeightPx = 0;
  bool _software = false;  // SDL's software renderer (its own window or a surface)
};

}  // namespace backend
