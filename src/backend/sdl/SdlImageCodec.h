#pragma once
// Pictures decoded to straight-alpha RGBA: JPEG by libjpeg-turbo straight into RGBA rows, PNG and
// WebP through SDL2_image; PNG written. A picture whose header claims a side above
// engine::MAX_PICTURE_SIDE_PX is refused before it is decoded. Decodes may run on several
// threads at once (each works on its own picture).
#include "engine/Backend.h"

namespace backend {

class SdlImageCodec final : public engine::ImageCodec {
 public:
  SdlImageCodec();
  ~SdlImageCodec() override;
  SdlImageCodec(const SdlImageCodec&) = delete;
  SdlImageCodec& operator=(const SdlImageCodec&) = delete;

  bool Decode(std::span<const std::uint8_t> bytes, engine::Image& out) override;
  // JPEG straight into the rows; PNG and WebP converted into them from SDL_image's surface.
  bool DecodeInto(std::span<const std::uint8_t> bytes, const engine::PixelRows& rows) override;
  // Writes `image` as a PNG file; false (and an error line) when it cannot be written.
  bool SavePng(const engine::Image& image, const std::string& path) override;
};

}  // namespace backend
