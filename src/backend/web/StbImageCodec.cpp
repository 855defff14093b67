/*
 * Turns JPEG or PNG bytes into a four-channel image and writes such an image back out as PNG.
 * Failures come back as false, and only the writing side logs them.
 */
#include "backend/web/StbImageCodec.h"

#include <cstring>

#include "engine/Log.h"
#include "engine/PictureSize.h"

#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma clang diagnostic pop

namespace backend {

bool StbImageCodec::Decode(std::span<const std::uint8_t> bytes, engine::Image& out) {
  if (bytes.empty()) return false;
  // A size that cannot be read does not refuse the picture here: stb_image then decides by itself.
  if (const auto size = engine::ReadPictureSize(bytes); size && engine::PictureSizeProblem(*size)) return false;
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) return false;
  // Asking for 4 channels makes the decoded block width * height * 4 bytes, whatever `channels`
  // reports, and the copy below relies on the resized image having that size.
  out.ResizeForWriting(width, height);
  std::memcpy(out.rgba.data(), pixels, out.rgba.size());
  stbi_image_free(pixels);
  return true;
}

bool StbImageCodec::SavePng(const engine::Image& image, const std::string& path) {
  if (image.Empty()) {
    engine::Log::Error("Error: no picture to write to " + path);
    return false;
  }
  const bool ok = stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
  if (!ok) engine::Log::Error("Error: cannot write " + path);
  return ok;
}

}  // namespace backend
