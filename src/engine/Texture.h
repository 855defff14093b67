#pragma once
// A picture on the renderer (or only its size when there is no renderer, as in unit tests).
// Shared through std::shared_ptr; the renderer's texture is freed with the last reference.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Backend.h"
#include "engine/Image.h"

namespace engine {

class Texture {
 public:
  // Uploads `image` to the running engine's renderer, if any.
  static std::shared_ptr<Texture> FromImage(const Image& image, std::string name = {}, bool linearFilter = true);
  // A widthPx x heightPx picture whose pixels `write` sets in the renderer's own texture memory
  // (without a renderer, in memory of its own that is then let go); null when `write` fails.
  // `opaque`: every pixel written is opaque.
  static std::shared_ptr<Texture> WrittenInPlace(int widthPx, int heightPx, std::string name,
                                                 const std::function<bool(const PixelRows&)>& write,
                                                 bool linearFilter = true, bool opaque = false);
  // An offscreen render target of the running engine's renderer; `opaque` as
  // Renderer::CreateRenderTarget has it.
  static std::shared_ptr<Texture> RenderTarget(int widthPx, int heightPx, std::string name = {}, bool opaque = false);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  const std::string& Name() const { return _name; }
  TextureId Id() const { return _id; }
  int anisoLevel = 1;

  // Textures alive in the process (for memory checks and benchmarks).
  static int AliveCount();
  // Counts every texture made or freed in the process: a frame drawn with the same commands at
  // the same generation shows the same pixels.
  static std::uint64_t Generation();

 private:
  Texture(int w, int h, std::string name, TextureId id, Renderer* renderer);
  int _width;
  int _height;
  std::string _name;
  TextureId _id;
  Renderer* _renderer;
};

}  // namespace engine
