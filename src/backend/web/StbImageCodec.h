#pragma once
// Pictures decoded to straight-alpha RGBA by stb_image (JPEG and PNG: what the content tree holds;
// a browser's own decoders answer only later, and the engine decodes a picture when it loads it).
// A picture whose header claims a side above engine::MAX_PICTURE_SIDE_PX is refused before it is
// decoded. PNG files are written by stb_image_write.
#include "engine/Backend.h"

namespace backend {

class StbImageCodec final : public engine::ImageCodec {
 public:
  bool Decode(std::span<const std::uint8_t> bytes, engine::Image& out) override;
  bool SavePng(const engine::Image& image, const std::string& path) override;
};

}  // namespace backend
