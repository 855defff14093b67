#pragma once
// The engine's Renderer over an SDL_Renderer: textured triangles through SDL_RenderGeometry,
// render targets, clip rectangles and alpha blending.
//
// The screen is either the renderer's own output (a window) or an offscreen texture of the
// screen size ("offscreen screen"). The offscreen screen keeps the last finished frame for
// ReadPixels; with a window it is copied to the window when the frame is presented.
//
// With SDL's software renderer, which draws on the processor, every draw is steered onto the
// paths it does fast and without taking memory: textures and targets keep the screen's own
// channel order (an opaque one the screen's own format), a picture drawn as an upright rectangle
// is copied cut to what shows of it, an opaque picture drawn untinted at full alpha is copied
// (and scaled) without blending, a one-pixel texture is a filled rectangle, and any other
// picture is first scaled into a kept staging texture (StagingTextures) from which SDL blends it
// unscaled (SDL would take and fill a new buffer for it on every draw).
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "backend/sdl/StagingTextures.h"
#include "engine/Backend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace backend {

struct UprightQuad;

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
  // An opaque target is of the screen's own pixel format without alpha: drawn at full alpha it is
  // a copy, blended it is one constant alpha (SDL's software renderer has fast paths for both).
  engine::TextureId CreateRenderTarget(int widthPx, int heightPx, bool opaque) override;
  void UpdateTexture(engine::TextureId texture, const engine::Image& image) override;
  // A streaming texture, locked while `write` sets its pixels: with the software renderer they
  // are the texture's own pixels, so nothing is copied. Textures let go are kept a while for the
  // next ones of their size (as a window of card pictures loads one as it drops one).
  engine::TextureId CreateTextureInPlace(int widthPx, int heightPx, bool linearFilter, bool opaque,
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
    std::uint32_t format = 0;     // SDL_PixelFormatEnum
    bool writtenInPlace = false;  // a streaming texture of CreateTextureInPlace
    bool opaque = false;          // no alpha channel: drawn at full alpha and untinted, a copy
    bool linear = true;           // scaled with linear filtering
    std::optional<engine::Color> solid;  // the one pixel of a 1 x 1 texture
    SDL_Surface* pixels = nullptr;       // the software renderer's texture's own pixels, to read
  };
  // A texture let go, kept for a while for the next texture of its kind (SDL zero-fills a new
  // texture's pixels, which costs as much as the decode that then overwrites them).
  struct Spare {
    Entry entry;
    std::uint64_t keptAtMs = 0;  // SDL_GetTicks64
  };
  SDL_Texture* Find(engine::TextureId id) const;
  engine::TextureId Add(const Entry& entry);
  std::optional<Entry> TakeSpare(int widthPx, int heightPx, std::uint32_t format);
  void KeepSpare(const Entry& entry);
  void DropOldSpares();
  static void Free(Entry& entry);
  void WrapPixels(Entry& entry) const;
  std::optional<Entry> MakeTexture(int widthPx, int heightPx, std::uint32_t format, bool linear);
  bool Upload(Entry& entry, const engine::Image& image);
  void EnsureScreenTexture();
  SDL_Texture* ScreenTarget() const;  // what target 0 draws into (null: the output)
  void BindTarget();                  // the current target again, with its clip rectangle
  engine::RectInt TargetBoundsPx() const;
  std::uint32_t TargetFormat() const;
  void DrawSoftware(const Entry* entry, engine::BlendMode blend);
  void FlushTriangles(const Entry* entry, engine::BlendMode blend);
  void DrawQuad(const Entry* entry, const UprightQuad& quad, engine::BlendMode blend);

  SDL_Renderer* _renderer;
  SDL_Surface* _surface;
  Options _options;
  std::unordered_map<engine::TextureId, Entry> _textures;
  engine::TextureId _nextId = 1;
  engine::TextureId _target = 0;
  std::optional<engine::RectInt> _clip;
  SDL_Texture* _screen = nullptr;
  std::vector<Spare> _spares;
  StagingTextures _staging;
  // Reused by every draw (SDL_Vertex is complete in the source): the vertices as SDL takes them,
  // with corners on whole pixels for the software renderer, the triangles of the draw and those
  // left for SDL's triangle rasteriser.
  std::vector<SDL_Vertex> _converted;
  std::vector<engine::Vertex> _rounded;
  std::vector<int> _triangles;
  std::vector<int> _indices;
  int _screenWidthPx = 0;
  int _screenHeightPx = 0;
  bool _software = false;  // SDL's software renderer (its own window or a surface)
  std::uint32_t _screenFormat = 0;  // of target 0
  std::uint32_t _opaqueFormat = 0;  // of opaque textures and targets
  std::uint32_t _alphaFormat = 0;   // of the others
};

}  // namespace backend
