#pragma once
// The process-wide cache of rasterised texts, shared by all labels: one texture per text and
// style (and renderer), kept while some label holds it and dropped when none does. A label
// whose text and style did not change therefore costs no rasterisation.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Backend.h"
#include "engine/Texture.h"

namespace toolkit {

struct RasterizedText {
  std::shared_ptr<engine::Texture> texture;
  engine::Vector2 sizePx;
};

class TextCache {
 public:
  static TextCache& Instance();
  // Forgets every entry and the counter (tests).
  static void Reset();

  // The rasterised text, from the cache or made now through the running engine's font
  // rasteriser. Null when there is no rasteriser, the text is empty or rasterising failed.
  std::shared_ptr<const RasterizedText> Get(const engine::TextStyle& style, std::string_view text);
  // How many texts were rasterised since the start (or the last Reset).
  long long RasterizationCount() const { return _rasterizations; }
  // Entries still held by some label.
  int LiveCount() const;

 private:
  std::unordered_map<std::string, std::weak_ptr<const RasterizedText>> _entries;
  long long _rasterizations = 0;
  size_t _sweepAt = 64;
};

}  // namespace toolkit
