#pragma once
// Pictures through SDL2_image: JPEG, PNG and WebP decoded to straight-alpha RGBA; PNG written.
// Decodes may run on several threads at once (each works on its own surface).
#include "engine/Backend.h"

namespace backend {

class SdlImageCodec final : public engine::ImageCodec {
 public:
  SdlImageCodec();
  ~SdlImageCodec() override;
  SdlImageCodec(const SdlImageCodec&) = delete;
  SdlImageCodec& operator=(const SdlImageCodec&) = delete;

  bool Decode(std::span<const std::uint8_t> bytes, engine::Image& out) override;
  // Writes `image` as a PNG file; false (and an error line) when it cannot be written.
  bool SavePng(const engine::Image& image, const std::string& path) override;
};

}  // namespace backend
