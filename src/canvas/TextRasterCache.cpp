/*
 * Looks a string up by style and text and rasterises it only when no living texture is found; the
 * entries are weak, so the callers own the textures.
 */
#include "canvas/TextRasterCache.h"

#include "engine/Image.h"
#include "engine/Texture.h"

namespace canvas {

std::shared_ptr<engine::Texture> TextRasterCache::Get(engine::FontRasterizer* fonts, const engine::TextStyle& style,
                                                      std::string_view text) {
  if (!fonts || text.empty()) return nullptr;
  const std::string key = engine::TextRasterKey(style, text);
  if (auto it = _entries.find(key); it != _entries.end())
    if (auto texture = it->second.lock()) return texture;
  // Dead entries are dropped on a miss only, which keeps hits cheap.
  std::erase_if(_entries, [](const auto& e) { return e.second.expired(); });
  engine::Image image;
  // A failure is not remembered: the next call for the same text tries again.
  if (!fonts->Rasterize(style, text, image) || image.Empty()) return nullptr;
  ++_rasterized;
  auto texture = engine::Texture::FromImage(image, "text");
  _entries[key] = texture;
  return texture;
}

}  // namespace canvas
