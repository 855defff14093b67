/*
 * Looks a text up by renderer, style and content, and rasterises it only when no live copy exists.
 * The map holds weak pointers, so the returned pointer is what keeps a text alive: once its last
 * holder drops it, the next request rasterises again.
 */
#include "toolkit/TextCache.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace toolkit {

TextCache& TextCache::Instance() {
  static TextCache cache;
  return cache;
}

void TextCache::Reset() { Instance() = TextCache(); }

int TextCache::LiveCount() const {
  int live = 0;
  for (const auto& [key, entry] : _entries) live += entry.expired() ? 0 : 1;
  return live;
}

std::shared_ptr<const RasterizedText> TextCache::Get(const engine::TextStyle& style, std::string_view text) {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  engine::FontRasterizer* fonts = engine ? engine->GetBackend().fonts.get() : nullptr;
  if (!fonts || text.empty()) return nullptr;
  // Textures belong to one renderer, and this cache outlives engines.
  const std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(engine->GetBackend().renderer.get())) + '|' +
                          engine::TextRasterKey(style, text);
  // An expired entry falls through and is overwritten below.
  if (auto it = _entries.find(key); it != _entries.end())
    if (auto held = it->second.lock()) return held;

  engine::Image image;
  ++_rasterizations;
  if (!fonts->Rasterize(style, text, image) || image.Empty()) {
    engine::Log::Error("Text could not be rasterised with the font " + style.fontPath);
    // Nothing is stored, so the next request for this text tries and logs again.
    return nullptr;
  }
  auto entry = std::make_shared<RasterizedText>();
  entry->sizePx = {static_cast<float>(image.width), static_cast<float>(image.height)};
  entry->texture = engine::Texture::FromImage(image, "text");
  if (_entries.size() >= _sweepAt) {  // drop what no label holds any more
    std::erase_if(_entries, [](const auto& e) { return e.second.expired(); });
    // The limit grows with the survivors, which keeps sweeps rare: 10 survivors leave it at 64, 50
    // raise it to 100.
    _sweepAt = std::max<size_t>(64, _entries.size() * 2);
  }
  _entries[key] = entry;
  return entry;
}

}  // namespace toolkit
