/*
 * Draws the engine's textured triangles with SDL's 2D renderer: a GPU renderer gets them as they
 * are, while for the software renderer upright rectangles become fills and copies. BeginFrame
 * comes first, then targets, clips, clears and draws in the order they should appear, then
 * EndFrame. Textures are held in a table by id, where 0 means no texture when drawing and the
 * screen when choosing a target. With an offscreen screen, target 0 is a texture that EndFrame may
 * copy to the window and ReadPixels can read. The target and clip are remembered here because
 * SDL's clip must be set again after each change of target.
 */
#include "backend/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "backend/sdl/SdlConvert.h"
#include "backend/sdl/UprightQuad.h"
#include "engine/Log.h"

namespace backend {
namespace {

// The four 8-bit formats in use, by the order of their bytes in memory.
constexpr Uint32 BGRA = SDL_PIXELFORMAT_BGRA32;
constexpr Uint32 RGBA = SDL_PIXELFORMAT_RGBA32;
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
constexpr Uint32 BGRX = SDL_PIXELFORMAT_BGRX8888;
constexpr Uint32 RGBX = SDL_PIXELFORMAT_RGBX8888;
#else
// Packed format names run from the highest byte to the lowest, so on a little-endian machine
// XRGB8888 lies in memory as B, G, R, X.
constexpr Uint32 BGRX = SDL_PIXELFORMAT_XRGB8888;
constexpr Uint32 RGBX = SDL_PIXELFORMAT_XBGR8888;
#endif
// A spare is kept as long as a slide show shows a card (a card loads as the one before it goes),
// and as many as the exam's first question loads at once.
constexpr Uint64 SPARE_MS = 10000;
constexpr size_t MOST_SPARES = 4;

// Formats with an unused fourth byte count with their alpha twins: only the order of the colour
// bytes matters to the writer.
engine::ChannelOrder OrderOf(Uint32 format) {
  return format == BGRA || format == BGRX ? engine::ChannelOrder::Bgra : engine::ChannelOrder::Rgba;
}

SDL_BlendMode ToSdl(engine::BlendMode blend) {
  switch (blend) {
    case engine::BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case engine::BlendMode::None: return SDL_BLENDMODE_NONE;
    default: return SDL_BLENDMODE_BLEND;
  }
}

void SetTextureFilter(SDL_Texture* texture, bool linear) {
  SDL_SetTextureScaleMode(texture, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

SDL_Rect ToSdl(const engine::RectInt& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

// Takes ownership of `renderer` and `surface`; the destructor frees both. The formats chosen here
// hold for the renderer's whole life.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Options options, SDL_Surface* surface)
    : _renderer(renderer), _surface(surface), _options(std::move(options)), _staging(renderer) {
  SDL_RendererInfo info{};
  _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  const Uint32 windowFormat = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  if (!_software) {
    // The engine's images are RGBA bytes, so Upload can hand them over unchanged. Opaque pictures
    // get no format of their own here, which is why CreateTextureInPlace does not mark them
    // opaque.
    _opaqueFormat = _alphaFormat = RGBA;
    _screenFormat = SDL_PIXELFORMAT_ARGB8888;
    return;
  }
  // A window's surface has the display's format (XRGB8888 on X11): textures and targets in its
  // channel order are copied and blended onto it without a conversion.
  const bool rgbWindow = windowFormat == RGBX || windowFormat == RGBA;
  // An unknown format, as when there is no window, falls to the BGR side.
  _opaqueFormat = rgbWindow ? RGBX : BGRX;
  _alphaFormat = rgbWindow ? RGBA : BGRA;
  // TargetFormat reports this for target 0, and DrawQuad compares it with a picture's format to
  // decide whether SDL may scale the picture itself.
  _screenFormat = window && !_options.offscreenScreen ? windowFormat : _opaqueFormat;
}

SdlRenderer::~SdlRenderer() {
  // Textures go first, as destroying the renderer would destroy them too and leave these pointers
  // dangling. The surface goes last because a software renderer draws into it.
  for (auto& [id, entry] : _textures) Free(entry);
  for (Spare& spare : _spares) Free(spare.entry);
  if (_screen) SDL_DestroyTexture(_screen);
  _staging.Clear();  // its textures go before the renderer
  SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
}

// The wrapping surface borrows the texture's memory, so it is freed first. The pointers are nulled
// so that a second call does nothing.
void SdlRenderer::Free(Entry& entry) {
  if (entry.pixels) SDL_FreeSurface(entry.pixels);
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry.pixels = nullptr;
  entry.texture = nullptr;
}

// The software renderer's streaming texture is a surface of its own, whose pixels a lock hands
// out: a surface over them lets the processor read the picture for a staged draw.
void SdlRenderer::WrapPixels(Entry& entry) const {
  if (!_software || entry.pixels) return;
  void* pixels = nullptr;
  int pitch = 0;
  // Without a wrapping surface the texture still works: DrawQuad then lets SDL copy it directly.
  if (SDL_LockTexture(entry.texture, nullptr, &pixels, &pitch) != 0) return;
  entry.pixels = SDL_CreateRGBSurfaceWithFormatFrom(pixels, entry.widthPx, entry.heightPx, 32, pitch, entry.format);
  // The address is good only while the texture is locked, so DrawQuad locks again and renews it
  // before reading.
  SDL_UnlockTexture(entry.texture);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateSoftware(std::function<engine::Vector2()> screenSizePx) {
  // The renderer draws only into the offscreen screen; its own surface is a 1x1 placeholder.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    engine::Log::Error(std::string("Error: cannot create the software renderer: ") + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  // With presentToOutput off, EndFrame shows nothing; the frame is fetched through ReadPixels.
  Options options{.offscreenScreen = true, .presentToOutput = false, .screenSizePx = std::move(screenSizePx)};
  return std::make_unique<SdlRenderer>(renderer, std::move(options), surface);
}

SDL_Texture* SdlRenderer::Find(engine::TextureId id) const {
  auto it = _textures.find(id);
  return it == _textures.end() ? nullptr : it->second.texture;
}

// Copies the entry's handles into the table, which owns them from then on.
engine::TextureId SdlRenderer::Add(const Entry& entry) {
  const engine::TextureId id = _nextId++;
  _textures[id] = entry;
  return id;
}

// ---------------------------------------------------------------- textures

bool SdlRenderer::Upload(Entry& entry, const engine::Image& image) {
  // An update may turn a one-pixel texture into another colour, so the old one must not survive.
  entry.solid.reset();
  if (image.width == 1 && image.height == 1) {
    const std::uint8_t* p = image.rgba.data();
    // Lets DrawQuad fill a rectangle instead of stretching one pixel. The bytes 255, 0, 0, 128
    // become (1, 0, 0, 0.502).
    entry.solid = engine::Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
  }
  if (!_software) return SDL_UpdateTexture(entry.texture, nullptr, image.rgba.data(), image.width * 4) == 0;
  // Converted on the way into the texture's own pixels.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(entry.texture, nullptr, &pixels, &pitch) != 0) return false;
  // The texture's rows may be longer than width * 4 bytes, so its own pitch is used for the target
  // side.
  const bool ok = SDL_ConvertPixels(image.width, image.height, RGBA, image.rgba.data(), image.width * 4, entry.format,
                                    pixels, pitch) == 0;
  SDL_UnlockTexture(entry.texture);
  return ok;
}

// A texture the engine gives the pixels of: streaming for the software renderer, whose pixels
// can then be read too.
std::optional<SdlRenderer::Entry> SdlRenderer::MakeTexture(int widthPx, int heightPx, std::uint32_t format, bool linear) {
  Entry entry;
  entry.format = format;
  entry.widthPx = widthPx;
  entry.heightPx = heightPx;
  entry.linear = linear;
  // A static texture is filled by SDL_UpdateTexture; only a streaming one can be locked, which
  // WrapPixels and the software branch of Upload need.
  entry.texture = SDL_CreateTexture(_renderer, format, _software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                    widthPx, heightPx);
  if (!entry.texture) {
    engine::Log::Error(std::string("Error: cannot create a texture: ") + SDL_GetError());
    return std::nullopt;
  }
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  SetTextureFilter(entry.texture, linear);
  WrapPixels(entry);
  return entry;
}

engine::TextureId SdlRenderer::CreateTexture(const engine::Image& image, bool linearFilter) {
  if (image.Empty()) return 0;
  std::optional<Entry> entry = MakeTexture(image.width, image.height, _alphaFormat, linearFilter);
  if (!entry) return 0;
  Upload(*entry, image);
  return Add(*entry);
}

// Hands the spare over to the caller, so it leaves the list without being freed. Size and format
// must match exactly. The opaque flag needs no check, because it follows from the format.
std::optional<SdlRenderer::Entry> SdlRenderer::TakeSpare(int widthPx, int heightPx, std::uint32_t format) {
  for (auto it = _spares.begin(); it != _spares.end(); ++it)
    if (it->entry.widthPx == widthPx && it->entry.heightPx == heightPx && it->entry.format == format) {
      Entry entry = it->entry;
      _spares.erase(it);
      return entry;
    }
  return std::nullopt;
}

void SdlRenderer::KeepSpare(const Entry& entry) {
  // New spares go to the back and the oldest is freed from the front. The list thus stays sorted
  // by age, which lets DropOldSpares stop at the first one still young enough.
  if (_spares.size() >= MOST_SPARES) {
    Free(_spares.front().entry);
    _spares.erase(_spares.begin());
  }
  _spares.push_back({entry, SDL_GetTicks64()});
}

void SdlRenderer::DropOldSpares() {
  // A spare kept at 5000 ms survives until the first frame that begins after 15000 ms.
  while (!_spares.empty() && SDL_GetTicks64() - _spares.front().keptAtMs > SPARE_MS) {
    Free(_spares.front().entry);
    _spares.erase(_spares.begin());
  }
}

engine::TextureId SdlRenderer::CreateTextureInPlace(int widthPx, int heightPx, bool linearFilter, bool opaque,
                                                    const std::function<bool(const engine::PixelRows&)>& write) {
  if (widthPx <= 0 || heightPx <= 0) return 0;
  const Uint32 format = opaque ? _opaqueFormat : _alphaFormat;
  // A reused texture keeps its size, format and wrapping surface; only the pixels and the drawing
  // modes below are set anew.
  std::optional<Entry> entry = TakeSpare(widthPx, heightPx, format);
  if (!entry) {
    // Streaming for a GPU renderer as well, since `write` needs memory that a lock hands out.
    SDL_Texture* texture = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STREAMING, widthPx, heightPx);
    if (!texture) {
      engine::Log::Error(std::string("Error: cannot create a texture: ") + SDL_GetError());
      return 0;
    }
    entry = Entry{};
    entry->texture = texture;
    entry->widthPx = widthPx;
    entry->heightPx = heightPx;
    entry->format = format;
    entry->writtenInPlace = true;
    // Stays false for a GPU renderer, whose format for opaque pictures is RGBA; such a picture is
    // blended like the others.
    entry->opaque = opaque && format != RGBA;
    WrapPixels(*entry);
  }
  void* pixels = nullptr;
  int pitch = 0;
  bool written = SDL_LockTexture(entry->texture, nullptr, &pixels, &pitch) == 0;
  if (written) {
    // The memory may be used only during this call. SDL does not promise that a lock shows the
    // earlier pixels, so `write` has to fill all of them.
    written = write({static_cast<std::uint8_t*>(pixels), widthPx, heightPx, pitch, OrderOf(format)});
    SDL_UnlockTexture(entry->texture);
  } else {
    engine::Log::Error(std::string("Error: cannot lock a texture: ") + SDL_GetError());
  }
  if (!written) {
    // A spare that could not be filled is freed as well, not put back, so no half-written picture
    // is left.
    Free(*entry);
    return 0;
  }
  entry->linear = linearFilter;
  SDL_SetTextureBlendMode(entry->texture, SDL_BLENDMODE_BLEND);
  SetTextureFilter(entry->texture, linearFilter);
  return Add(*entry);
}

engine::TextureId SdlRenderer::CreateRenderTarget(int widthPx, int heightPx, bool opaque) {
  if (widthPx <= 0 || heightPx <= 0) return 0;
  Entry entry;
  // A target has no wrapping surface, so when it is drawn as a picture in software, DrawQuad takes
  // SDL's direct copy.
  entry.format = !_software ? Uint32{SDL_PIXELFORMAT_ARGB8888} : opaque ? _opaqueFormat : _alphaFormat;
  entry.opaque = _software && opaque;
  entry.widthPx = widthPx;
  entry.heightPx = heightPx;
  entry.texture = SDL_CreateTexture(_renderer, entry.format, SDL_TEXTUREACCESS_TARGET, widthPx, heightPx);
  if (!entry.texture) {
    engine::Log::Error(std::string("Error: cannot create a render target: ") + SDL_GetError());
    return 0;
  }
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  return Add(entry);
}

void SdlRenderer::UpdateTexture(engine::TextureId id, const engine::Image& image) {
  auto it = _textures.find(id);
  if (it == _textures.end() || image.Empty()) return;
  Entry& entry = it->second;
  // A texture written in place may lack an alpha channel, so it is replaced even when the size is
  // the same. The id stays valid, and since the new texture is made before the old one is freed, a
  // failure keeps the old picture.
  if (entry.widthPx != image.width || entry.heightPx != image.height || entry.writtenInPlace) {
    std::optional<Entry> resized = MakeTexture(image.width, image.height, _alphaFormat, entry.linear);
    if (!resized) return;
    Free(entry);
    entry = *resized;
  }
  Upload(entry, image);
}

void SdlRenderer::DestroyTexture(engine::TextureId id) {
  auto it = _textures.find(id);
  if (it == _textures.end()) return;
  // The texture must not stay bound as the target once it is gone; drawing falls back to the
  // screen.
  if (_target == id) SetTarget(0);
  _staging.ForgetTarget(id);
  // The spare list takes over the handles, so erasing the table entry below must not free them.
  if (it->second.writtenInPlace) {
    KeepSpare(it->second);
  } else {
    Free(it->second);
  }
  _textures.erase(it);
}

// ---------------------------------------------------------------- targets

engine::Vector2 SdlRenderer::OutputSizePx() const {
  if (_options.offscreenScreen && _options.screenSizePx) return _options.screenSizePx();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::EnsureScreenTexture() {
  const engine::Vector2 size = OutputSizePx();
  // At least one pixel each way, because SDL cannot create a texture with an empty side.
  const int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
  if (_screen && w == _screenWidthPx && h == _screenHeightPx) return;
  if (_screen) SDL_DestroyTexture(_screen);
  _screen = SDL_CreateTexture(_renderer, _screenFormat, SDL_TEXTUREACCESS_TARGET, w, h);
  // After a failure the size is 0 x 0, so rectangles are cropped to nothing, and the next
  // BeginFrame tries again.
  _screenWidthPx = _screen ? w : 0;
  _screenHeightPx = _screen ? h : 0;
  if (!_screen) engine::Log::Error(std::string("Error: cannot create the offscreen screen: ") + SDL_GetError());
}

// For SDL a null target is the renderer's own output.
SDL_Texture* SdlRenderer::ScreenTarget() const { return _options.offscreenScreen ? _screen : nullptr; }

void SdlRenderer::BeginFrame() {
  DropOldSpares();
  // The screen texture must exist before SetTarget binds it, and the clip is dropped first because
  // binding applies the stored one.
  if (_options.offscreenScreen) EnsureScreenTexture();
  _clip.reset();
  SetTarget(0);
}

void SdlRenderer::SetTarget(engine::TextureId target) {
  // An unknown id selects the screen instead of leaving a target that TargetBoundsPx and
  // TargetFormat could not look up.
  _target = target && Find(target) ? target : 0;
  BindTarget();
}

void SdlRenderer::BindTarget() {
  SDL_SetRenderTarget(_renderer, _target ? Find(_target) : ScreenTarget());
  // SDL switches its clip rectangle along with the target, so the stored one is applied again.
  SetClipRect(_clip);
}

engine::RectInt SdlRenderer::TargetBoundsPx() const {
  if (_target) {
    // The lookup cannot fail: SetTarget accepts only ids in the table, and DestroyTexture resets
    // the target before erasing one.
    const Entry& entry = _textures.at(_target);
    return {0, 0, entry.widthPx, entry.heightPx};
  }
  if (_options.offscreenScreen) return {0, 0, _screenWidthPx, _screenHeightPx};
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  return {0, 0, w, h};
}

std::uint32_t SdlRenderer::TargetFormat() const { return _target ? _textures.at(_target).format : _screenFormat; }

void SdlRenderer::SetClipRect(std::optional<engine::RectInt> clipPx) {
  // Stored as given, since no clip and an empty clip differ: the first draws everywhere, the
  // second nowhere.
  _clip = clipPx;
  if (!clipPx) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  // SDL reads an empty clip rectangle as "no clipping"; keep it empty with a rectangle outside.
  const SDL_Rect rect = clipPx->Empty() ? SDL_Rect{-2, -2, 1, 1} : ToSdl(*clipPx);
  SDL_RenderSetClipRect(_renderer, &rect);
}

void SdlRenderer::Clear(engine::Color color) {
  SDL_SetRenderDrawColor(_renderer, ColorChannel(color.r), ColorChannel(color.g), ColorChannel(color.b), ColorChannel(color.a));
  if (!_clip) {
    SDL_RenderClear(_renderer);
    return;
  }
  // SDL_RenderClear ignores the clip rectangle; a fill without blending keeps to it.
  if (_clip->Empty()) return;
  const SDL_Rect rect = ToSdl(*_clip);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(_renderer, &rect);
}

// ---------------------------------------------------------------- drawing

void SdlRenderer::DrawTriangles(engine::TextureId textureId, std::span<const engine::Vertex> vertices,
                                std::span<const int> indices, engine::BlendMode blend) {
  if (vertices.empty() || (_clip && _clip->Empty())) return;
  // Id 0 means untextured and is drawn; an id that is not in the table draws nothing.
  const auto entry = textureId ? _textures.find(textureId) : _textures.end();
  if (textureId && entry == _textures.end()) return;
  _converted.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const engine::Vertex& v = vertices[i];
    _converted[i] = {{v.positionPx.x, v.positionPx.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}};
  }
  // DrawSoftware moves corners to whole pixels, so it works on a copy and the caller's vertices
  // stay as they are.
  if (_software) _rounded.assign(vertices.begin(), vertices.end());
  _indices.assign(indices.begin(), indices.end());
  // Without indices the vertices are taken in threes in the order given.
  if (_indices.empty())
    for (int i = 0; i < static_cast<int>(vertices.size()); ++i) _indices.push_back(i);
  if (_software) return DrawSoftware(entry == _textures.end() ? nullptr : &entry->second, blend);
  SDL_Texture* texture = textureId ? entry->second.texture : nullptr;
  if (texture) {
    SDL_SetTextureBlendMode(texture, ToSdl(blend));
  } else {
    SDL_SetRenderDrawBlendMode(_renderer, ToSdl(blend));
  }
  SDL_RenderGeometry(_renderer, texture, _converted.data(), static_cast<int>(_converted.size()), _indices.data(),
                     static_cast<int>(_indices.size()));
}

// Upright rectangles go to DrawQuad; the other triangles to SDL's triangle rasteriser, in the
// order they came (a triangle waits in `_indices` only until the next rectangle is drawn).
void SdlRenderer::DrawSoftware(const Entry* entry, engine::BlendMode blend) {
  // Corners on whole pixels: rectangles that meet between pixels (the slices of a sliced picture)
  // meet exactly, with no seam and no overlap.
  for (size_t i = 0; i < _rounded.size(); ++i) {
    engine::Vector2& p = _rounded[i].positionPx;
    // Two slices that share an edge at 10.5 both get 11, so one ends where the next begins.
    p = {std::round(p.x), std::round(p.y)};
    _converted[i].position = {p.x, p.y};
  }
  // The incoming list moves to `_triangles`, and `_indices` becomes the queue of triangles waiting
  // for FlushTriangles. Swapping keeps the memory of both for the next call.
  std::swap(_triangles, _indices);
  _indices.clear();
  // A one-pixel texture counts as untextured, since DrawQuad fills with its colour and needs no
  // texture coordinates.
  const bool textured = entry && !entry->solid;
  // Indices beyond the last full triangle are dropped: 8 indices give 6.
  const size_t count = _triangles.size() / 3 * 3;
  for (size_t t = 0; t < count;) {
    const int a[3] = {_triangles[t], _triangles[t + 1], _triangles[t + 2]};
    if (t + 6 <= count) {
      const int b[3] = {_triangles[t + 3], _triangles[t + 4], _triangles[t + 5]};
      if (const auto quad = FindUprightQuad(_rounded, a, b, textured)) {
        // The waiting triangles came before this rectangle, so they are drawn first; otherwise
        // they would end up on top of it.
        FlushTriangles(entry, blend);
        DrawQuad(entry, *quad, blend);
        t += 6;
        continue;
      }
    }
    // Advanced before the area test, so that skipping a triangle still moves on to the next one.
    t += 3;
    // SDL's software renderer draws a wrong picture for a triangle with no area (a ring around
    // its centre, a bar of zero length): such triangles are left out.
    const SDL_FPoint p = _converted[static_cast<size_t>(a[0])].position, q = _converted[static_cast<size_t>(a[1])].position,
                     r = _converted[static_cast<size_t>(a[2])].position;
    // This is twice the area. The points (0, 0), (10, 0), (5, 0) give 0 and are skipped; (0, 0),
    // (1, 0), (0, 1) give 1 and are kept. Corners on whole pixels yield whole numbers, so the
    // small limit drops no real triangle.
    if (std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) < 1e-4f) continue;
    _indices.insert(_indices.end(), std::begin(a), std::end(a));
  }
  FlushTriangles(entry, blend);
}

void SdlRenderer::FlushTriangles(const Entry* entry, engine::BlendMode blend) {
  if (_indices.empty()) return;
  SDL_Texture* texture = entry ? entry->texture : nullptr;
  if (texture) {
    // The vertices' colours tint; the texture's own modulation is left from a rectangle drawn.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, ToSdl(blend));
  } else {
    SDL_SetRenderDrawBlendMode(_renderer, ToSdl(blend));
  }
  SDL_RenderGeometry(_renderer, texture, _converted.data(), static_cast<int>(_converted.size()), _indices.data(),
                     static_cast<int>(_indices.size()));
  // Emptied so that the next flush does not draw these triangles again.
  _indices.clear();
}

void SdlRenderer::DrawQuad(const Entry* entry, const UprightQuad& quad, engine::BlendMode blend) {
  // Rectangles are cropped here to what the clip and the target can show, so no work goes into
  // hidden pixels.
  const engine::RectInt bounds = _clip ? _clip->Intersect(TargetBoundsPx()) : TargetBoundsPx();
  if (!entry || entry->solid) {
    // A plain rectangle, or a one-pixel texture stretched over it: filled.
    const engine::Color texel = entry ? *entry->solid : engine::Color::White();
    const engine::Color& c = quad.color;
    const SDL_Color fill = ToSdlColor({c.r * texel.r, c.g * texel.g, c.b * texel.b, c.a * texel.a});
    const engine::RectInt shown = quad.dstPx.Intersect(bounds);
    if (shown.Empty()) return;
    // At full alpha, blending gives just the fill colour, so writing it directly has the same
    // result with less work.
    const bool covers = blend == engine::BlendMode::Alpha && fill.a == 255;
    SDL_SetRenderDrawBlendMode(_renderer, covers ? SDL_BLENDMODE_NONE : ToSdl(blend));
    SDL_SetRenderDrawColor(_renderer, fill.r, fill.g, fill.b, fill.a);
    const SDL_Rect rect = ToSdl(shown);
    SDL_RenderFillRect(_renderer, &rect);
    return;
  }
  // Has no value when there is nothing to copy.
  const auto copy = CropQuad(quad, entry->widthPx, entry->heightPx, bounds);
  if (!copy) return;
  const SDL_Color tint = ToSdlColor(quad.color);
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
  const bool faded = tint.a != 255;
  // An opaque picture at full alpha covers what is beneath: copied, not blended.
  const SDL_BlendMode mode = entry->opaque && blend == engine::BlendMode::Alpha && !faded ? SDL_BLENDMODE_NONE : ToSdl(blend);
  const bool scaled = copy->srcPx.width != copy->dstPx.width || copy->srcPx.height != copy->dstPx.height;
  const SDL_Rect src = ToSdl(copy->srcPx), dst = ToSdl(copy->dstPx);
  // A texture keeps its colour, alpha and blend mode from its last use, so all three are set
  // before each copy, for the picture itself and for a staged one alike.
  auto copyFrom = [&](SDL_Texture* texture, const SDL_Rect& from) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_RenderCopy(_renderer, texture, &from, &dst);
  };
  // A plain copy SDL does itself, scaling too within one format; a picture is drawn that way only
  // (or staged only), so that SDL keeps its bookkeeping of it from one draw to the next.
  const bool plainCopy = mode == SDL_BLENDMODE_NONE && !tinted && (!scaled || entry->format == TargetFormat());
  if (plainCopy || !entry->pixels) return copyFrom(entry->texture, src);
  void* pixels = nullptr;
  int pitch = 0;
  // Each failure from here on falls back to SDL's direct copy, so the picture is still drawn.
  if (SDL_LockTexture(entry->texture, nullptr, &pixels, &pitch) != 0) return copyFrom(entry->texture, src);
  // The address from an earlier lock may no longer hold, so the wrapping surface gets the current
  // one before it is read.
  entry->pixels->pixels = pixels;
  // The target is part of the key, which is why DestroyTexture tells the staging textures when a
  // target goes.
  const StagingTextures::Kind kind{entry->format, mode, tinted, faded, _target};
  SDL_Texture* staged = _staging.Stage(kind, entry->pixels, src, dst.w, dst.h, entry->linear);
  // Unlocked before any drawing, since SDL must not render from a locked texture.
  SDL_UnlockTexture(entry->texture);
  if (!staged) return copyFrom(entry->texture, src);
  // The staged picture already has the size of the destination, so this copy no longer scales;
  // tint, fading and blending are applied here.
  copyFrom(staged, SDL_Rect{0, 0, dst.w, dst.h});
}

void SdlRenderer::EndFrame() {
  if (!_options.offscreenScreen) {
    SDL_RenderPresent(_renderer);
    return;
  }
  if (!_options.presentToOutput) return;
  // A null target is the window. The clip is lifted so that the copy covers the whole window, and
  // the next BeginFrame binds the screen texture again.
  SDL_SetRenderTarget(_renderer, nullptr);
  SDL_RenderSetClipRect(_renderer, nullptr);
  if (_screen) SDL_RenderCopy(_renderer, _screen, nullptr, nullptr);
  SDL_RenderPresent(_renderer);
}

bool SdlRenderer::ReadPixels(engine::Image& out) {
  // Only an offscreen screen can be read. It keeps its pixels after EndFrame, so the frame may be
  // fetched then too.
  if (!_screen) return false;
  out.Resize(_screenWidthPx, _screenHeightPx);
  SDL_Texture* current = SDL_GetRenderTarget(_renderer);
  SDL_SetRenderTarget(_renderer, _screen);
  const bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) == 0;
  // The caller's target is put back, and the clip with it, so reading in the middle of a frame
  // does not disturb later draws.
  SDL_SetRenderTarget(_renderer, current);
  SetClipRect(_clip);
  if (!ok) engine::Log::Error(std::string("Error: cannot read the frame: ") + SDL_GetError());
  return ok;
}

}  // namespace backend
