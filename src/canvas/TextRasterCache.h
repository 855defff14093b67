#pragma once
// Rasterised strings shared by the texts of one canvas: a text and style rasterised once stays
// in use for every text that shows it, and is freed when the last of them lets it go.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Backend.h"

namespace engine {
class Texture;
}

namespace canvas {

class TextRasterCache {
 public:
  // The texture of `text` in `style`; null when there is no rasteriser, the text is empty or
  // rasterising failed.
  std::shared_ptr<engine::Texture> Get(engine::FontRasterizer* fonts, const engine::TextStyle& style,
                                       std::string_view text);
  int RasterizeCount() const { return _rasterized; }

 private:
  std::map<std::string, std::weak_ptr<engine::Texture>, std::less<>> _entries;
  int _rasterized = 0;
};

}  // namespace canvas
