/*
 * Creates textures through the current engine's renderer and frees them in the destructor. Each
 * factory looks up the renderer, gets an id from it and passes both to the private constructor;
 * without a renderer the id is 0 and only size and name are kept. Constructor and destructor
 * maintain two process-wide atomic counters.
 */
#include "engine/Texture.h"

#include <atomic>

#include "engine/Engine.h"

namespace engine {
namespace {
std::atomic<int> gAlive{0};
std::atomic<std::uint64_t> gGeneration{0};

Renderer* CurrentRenderer() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetBackend().renderer.get() : nullptr;
}
}  // namespace

Texture::Texture(int w, int h, std::string name, TextureId id, Renderer* renderer)
    : _width(w), _height(h), _name(std::move(name)), _id(id), _renderer(renderer) {
  ++gAlive;
  // Rises here and in the destructor, so freeing one texture and making another leaves gAlive
  // unchanged but moves this by 2.
  ++gGeneration;
}

Texture::~Texture() {
  // The id goes back to the renderer stored at construction, not to whichever is current now.
  if (_renderer && _id) _renderer->DestroyTexture(_id);
  --gAlive;
  ++gGeneration;
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, std::string name, bool linearFilter) {
  Renderer* renderer = CurrentRenderer();
  const TextureId id = renderer ? renderer->CreateTexture(image, linearFilter) : 0;
  return std::shared_ptr<Texture>(new Texture(image.width, image.height, std::move(name), id, renderer));
}

std::shared_ptr<Texture> Texture::WrittenInPlace(int widthPx, int heightPx, std::string name,
                                                 const std::function<bool(const PixelRows&)>& write, bool linearFilter,
                                                 bool opaque) {
  Renderer* renderer = CurrentRenderer();
  TextureId id = 0;
  if (renderer) {
    id = renderer->CreateTextureInPlace(widthPx, heightPx, linearFilter, opaque, write);
    if (!id) return nullptr;
  } else {
    Image image;
    image.ResizeForWriting(widthPx, heightPx);
    // `write` runs even without a renderer, so its failure gives null on both paths.
    if (!write(PixelRows::Of(image))) return nullptr;
  }
  return std::shared_ptr<Texture>(new Texture(widthPx, heightPx, std::move(name), id, renderer));
}

std::shared_ptr<Texture> Texture::RenderTarget(int widthPx, int heightPx, std::string name, bool opaque) {
  Renderer* renderer = CurrentRenderer();
  const TextureId id = renderer ? renderer->CreateRenderTarget(widthPx, heightPx, opaque) : 0;
  return std::shared_ptr<Texture>(new Texture(widthPx, heightPx, std::move(name), id, renderer));
}

int Texture::AliveCount() { return gAlive.load(); }
std::uint64_t Texture::Generation() { return gGeneration.load(); }

}  // namespace engine
