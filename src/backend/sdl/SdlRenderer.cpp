/*
 * Draws the engine's triangles, textures and render targets through an SDL_Renderer. A frame runs
 * from BeginFrame, which selects the screen and drops the clip, through SetTarget, SetClipRect,
 * Clear and DrawTriangles to EndFrame. With the offscreenScreen option, target 0 is the _screen
 * texture, which EndFrame may copy to the output and ReadPixels can read back; otherwise it is the
 * renderer's own output. Textures are known to callers by id and owned by _textures, with 0
 * meaning none.
 */
#include "backend/sdl/SdlRenderer.h"

#include <cmath>

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "backend/sdl/SdlConvert.h"
#include "engine/Log.h"

namespace backend {
namespace {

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

}  // namespace

// Takes ownership of the renderer and, if given, of the surface it draws into.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Options options, SDL_Surface* surface)
    : _renderer(renderer), _surface(surface), _options(std::move(options)) {
  SDL_RendererInfo info{};
  // The flag is asked of SDL instead of inferred from _surface, since a renderer made for a window
  // can be a software one too. DrawTriangles chooses its path by it.
  _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Textures go before the renderer they belong to, and the surface goes last because a software
// renderer still refers to it.
SdlRenderer::~SdlRenderer() {
  for (auto& [id, entry] : _textures) SDL_DestroyTexture(entry.texture);
  if (_spare.texture) SDL_DestroyTexture(_spare.texture);
  if (_screen) SDL_DestroyTexture(_screen);
  SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateSoftware(std::function<engine::Vector2()> screenSizePx) {
  // The renderer draws only into the offscreen screen; its own surface is a 1x1 placeholder.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    engine::Log::Error(std::string("Error: cannot create the software renderer: ") + SDL_GetError());
    // The surface is freed here only because no SdlRenderer was made; otherwise its destructor
    // does it.
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  Options options{.offscreenScreen = true, .presentToOutput = false, .screenSizePx = std::move(screenSizePx)};
  return std::make_unique<SdlRenderer>(renderer, std::move(options), surface);
}

SDL_Texture* SdlRenderer::Find(engine::TextureId id) const {
  auto it = _textures.find(id);
  return it == _textures.end() ? nullptr : it->second.texture;
}

// Ids count upwards and are not handed out again after a texture is destroyed, so a stale id finds
// nothing instead of another picture.
engine::TextureId SdlRenderer::Add(SDL_Texture* texture, int widthPx, int heightPx, bool writtenInPlace) {
  const engine::TextureId id = _nextId++;
  _textures[id] = {texture, widthPx, heightPx, writtenInPlace};
  return id;
}

engine::TextureId SdlRenderer::CreateTexture(const engine::Image& image, bool linearFilter) {
  if (image.Empty()) return 0;
  SDL_Texture* texture =
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) {
    engine::Log::Error(std::string("Error: cannot create a texture: ") + SDL_GetError());
    return 0;
  }
  // The pitch of width * 4 expects the image rows to be packed without padding.
  SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SetTextureFilter(texture, linearFilter);
  return Add(texture, image.width, image.height);
}

// Lets write fill the texture's own memory, which saves a copy through an Image. It must set every
// pixel: locked memory is for writing only, and a reused texture may still hold its previous
// picture. It must also step by the pitch it is given, which may be larger than width * 4.
engine::TextureId SdlRenderer::CreateTextureInPlace(int widthPx, int heightPx, bool linearFilter,
                                                    const std::function<bool(const engine::PixelRows&)>& write) {
  if (widthPx <= 0 || heightPx <= 0) return 0;
  // A texture made here and let go is kept for the next one of its size: SDL zero-fills a new
  // texture's pixels, which costs as much as the copy saved.
  SDL_Texture* texture = nullptr;
  if (_spare.texture && _spare.widthPx == widthPx && _spare.heightPx == heightPx) {
    // The exchange empties the spare slot, so the texture has one owner from here on.
    texture = std::exchange(_spare, {}).texture;
  } else {
    texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, widthPx, heightPx);
  }
  if (!texture) {
    engine::Log::Error(std::string("Error: cannot create a texture: ") + SDL_GetError());
    return 0;
  }
  void* pixels = nullptr;
  int pitch = 0;
  bool written = SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0;
  if (written) {
    written = write({static_cast<std::uint8_t*>(pixels), widthPx, heightPx, pitch});
    SDL_UnlockTexture(texture);
  } else {
    engine::Log::Error(std::string("Error: cannot lock a texture: ") + SDL_GetError());
  }
  if (!written) {
    // A texture whose write failed is not kept as the spare; the caller gets 0 and has nothing to
    // release.
    SDL_DestroyTexture(texture);
    return 0;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SetTextureFilter(texture, linearFilter);
  return Add(texture, widthPx, heightPx, true);
}

engine::TextureId SdlRenderer::CreateRenderTarget(int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0) return 0;
  SDL_Texture* texture =
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, widthPx, heightPx);
  if (!texture) {
    engine::Log::Error(std::string("Error: cannot create a render target: ") + SDL_GetError());
    return 0;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return Add(texture, widthPx, heightPx);
}

// The id stays valid even when the size changes, because only the texture behind it is replaced.
// An unknown id or an empty image changes nothing.
void SdlRenderer::UpdateTexture(engine::TextureId id, const engine::Image& image) {
  auto it = _textures.find(id);
  if (it == _textures.end() || image.Empty()) return;
  Entry& entry = it->second;
  if (entry.widthPx != image.width || entry.heightPx != image.height) {
    // The filter was chosen when the texture was created, so it is read from the old texture and
    // carried over to its replacement.
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(entry.texture, &scale);
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    // The old texture is still in place here, so a failed creation leaves the previous picture on
    // show.
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, scale);
    SDL_DestroyTexture(entry.texture);
    entry = {texture, image.width, image.height};
  }
  SDL_UpdateTexture(entry.texture, nullptr, image.rgba.data(), image.width * 4);
}

void SdlRenderer::DestroyTexture(engine::TextureId id) {
  auto it = _textures.find(id);
  if (it == _textures.end()) return;
  // Drawing moves back to the screen before the texture goes, so that the renderer is not left
  // aimed at a destroyed target.
  if (_target == id) SetTarget(0);
  // Only a streaming texture from CreateTextureInPlace can be reused there, and one slot is kept:
  // when it is taken, the texture is destroyed.
  if (it->second.writtenInPlace && !_spare.texture) {
    _spare = it->second;
  } else {
    SDL_DestroyTexture(it->second.texture);
  }
  _textures.erase(it);
}

// Offscreen, the size comes from the callback if there is one, since the renderer's own output may
// be unrelated, such as the 1x1 surface of CreateSoftware.
engine::Vector2 SdlRenderer::OutputSizePx() const {
  if (_options.offscreenScreen && _options.screenSizePx) return _options.screenSizePx();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Called at each BeginFrame, but it creates a texture only when the size has changed or there is
// none. Sides are at least 1, because SDL cannot create an empty texture.
void SdlRenderer::EnsureScreenTexture() {
  const engine::Vector2 size = OutputSizePx();
  const int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
  if (_screen && w == _screenWidthPx && h == _screenHeightPx) return;
  if (_screen) SDL_DestroyTexture(_screen);
  _screen = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  // After a failure the sizes go back to 0 and _screen is null, so the next frame tries again.
  _screenWidthPx = _screen ? w : 0;
  _screenHeightPx = _screen ? h : 0;
  if (!_screen) engine::Log::Error(std::string("Error: cannot create the offscreen screen: ") + SDL_GetError());
}

SDL_Texture* SdlRenderer::ScreenTarget() const { return _options.offscreenScreen ? _screen : nullptr; }

void SdlRenderer::BeginFrame() {
  if (_options.offscreenScreen) EnsureScreenTexture();
  // Reset before SetTarget, which would otherwise apply the last frame's clip to the new one.
  _clip.reset();
  SetTarget(0);
}

void SdlRenderer::SetTarget(engine::TextureId target) {
  SDL_Texture* texture = target ? Find(target) : ScreenTarget();
  // An id that is not found falls back to the screen, and _target records what is really in use.
  _target = target && texture ? target : 0;
  SDL_SetRenderTarget(_renderer, _target ? texture : ScreenTarget());
  // The clip SDL has in effect changes with its render target, so the current one is set again
  // after each switch.
  SetClipRect(_clip);
}

void SdlRenderer::SetClipRect(std::optional<engine::RectInt> clipPx) {
  _clip = clipPx;
  if (!clipPx) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  // SDL reads an empty clip rectangle as "no clipping"; keep it empty with a rectangle outside.
  const SDL_Rect rect = clipPx->Empty() ? SDL_Rect{-2, -2, 1, 1} : SDL_Rect{clipPx->x, clipPx->y, clipPx->width, clipPx->height};
  SDL_RenderSetClipRect(_renderer, &rect);
}

void SdlRenderer::Clear(engine::Color color) {
  SDL_SetRenderDrawColor(_renderer, ColorChannel(color.r), ColorChannel(color.g), ColorChannel(color.b), ColorChannel(color.a));
  // Without a clip the whole target is cleared; with one, only the part inside it.
  if (!_clip) {
    SDL_RenderClear(_renderer);
    return;
  }
  // SDL_RenderClear ignores the clip rectangle; a fill without blending keeps to it.
  if (_clip->Empty()) return;
  const SDL_Rect rect{_clip->x, _clip->y, _clip->width, _clip->height};
  // With blending off, a transparent clear colour replaces the pixels, alpha included, instead of
  // leaving the old ones visible.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(_renderer, &rect);
}

// Indices are read in threes; without them the vertices themselves are taken in threes. Texture 0
// draws plain vertex colours, while an unknown id draws nothing.
void SdlRenderer::DrawTriangles(engine::TextureId textureId, std::span<const engine::Vertex> vertices,
                                std::span<const int> indices, engine::BlendMode blend) {
  if (vertices.empty() || (_clip && _clip->Empty())) return;
  SDL_Texture* texture = textureId ? Find(textureId) : nullptr;
  if (textureId && !texture) return;
  // The buffer is a member, so its memory is reused from one call to the next.
  _converted.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const engine::Vertex& v = vertices[i];
    _converted[i] = {{v.positionPx.x, v.positionPx.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}};
    // SDL's software renderer draws an upright rectangle of two triangles as a copy whose
    // corner and size are cut to whole pixels apart, so rectangles meeting between pixels (the
    // slices of a sliced picture) leave a seam: corners on whole pixels meet exactly.
    if (_surface) _converted[i].position = {std::round(v.positionPx.x), std::round(v.positionPx.y)};
  }
  // SDL takes the blend mode from the texture when there is one and from the renderer's draw state
  // when there is none.
  if (texture) {
    SDL_SetTextureBlendMode(texture, ToSdl(blend));
  } else {
    SDL_SetRenderDrawBlendMode(_renderer, ToSdl(blend));
  }
  if (!_software) {
    SDL_RenderGeometry(_renderer, texture, _converted.data(), static_cast<int>(_converted.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    return;
  }
  // SDL's software renderer takes two triangles that share an edge for one upright rectangle and
  // draws a wrong picture when one of them has no area (a ring around its centre, a bar of zero
  // length): leave such triangles out.
  _indices.clear();
  const int count = indices.empty() ? static_cast<int>(_converted.size()) : static_cast<int>(indices.size());
  // One or two entries left over at the end form no triangle and are ignored.
  for (int t = 0; t + 2 < count; t += 3) {
    const int i0 = indices.empty() ? t : indices[t], i1 = indices.empty() ? t + 1 : indices[t + 1],
              i2 = indices.empty() ? t + 2 : indices[t + 2];
    const SDL_FPoint a = _converted[static_cast<size_t>(i0)].position, b = _converted[static_cast<size_t>(i1)].position,
                     c = _converted[static_cast<size_t>(i2)].position;
    // This is twice the signed area: (0, 0), (10, 0), (0, 5) gives 50, while three points on one
    // line give 0. The sign depends only on the winding, so the test uses the absolute value.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(area) < 1e-4f) continue;
    _indices.insert(_indices.end(), {i0, i1, i2});
  }
  // Passing an empty list on would not mean "draw nothing": without indices SDL takes the vertices
  // in order.
  if (_indices.empty()) return;
  SDL_RenderGeometry(_renderer, texture, _converted.data(), static_cast<int>(_converted.size()), _indices.data(),
                     static_cast<int>(_indices.size()));
}

void SdlRenderer::EndFrame() {
  if (!_options.offscreenScreen) {
    SDL_RenderPresent(_renderer);
    return;
  }
  // The frame then stays in _screen, where ReadPixels can fetch it.
  if (!_options.presentToOutput) return;
  SDL_SetRenderTarget(_renderer, nullptr);
  // The clip left by the last drawing must not cut the copy of the finished frame.
  SDL_RenderSetClipRect(_renderer, nullptr);
  if (_screen) SDL_RenderCopy(_renderer, _screen, nullptr, nullptr);
  SDL_RenderPresent(_renderer);
}

// Works only with an offscreen screen, which exists from the first successful BeginFrame. The
// image gets the screen's size and tightly packed RGBA rows.
bool SdlRenderer::ReadPixels(engine::Image& out) {
  if (!_screen) return false;
  out.Resize(_screenWidthPx, _screenHeightPx);
  // SDL reads from the current target, so the screen is selected for the read and the earlier
  // target and clip are put back. This allows a call in the middle of drawing.
  SDL_Texture* current = SDL_GetRenderTarget(_renderer);
  SDL_SetRenderTarget(_renderer, _screen);
  const bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) == 0;
  SDL_SetRenderTarget(_renderer, current);
  SetClipRect(_clip);
  if (!ok) engine::Log::Error(std::string("Error: cannot read the frame: ") + SDL_GetError());
  return ok;
}

}  // namespace backend
