#pragma once
// JPEG pictures decoded by libjpeg-turbo straight into RGBA (or BGRA) rows, the texture's own
// format: no intermediate RGB picture, no conversion pass and no zero-filled buffer first.
#include <cstdint>
#include <span>

#include "engine/Image.h"

namespace backend {

// True for bytes that start like a JPEG file.
bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);
// False when the bytes are no decodable JPEG, or claim a size above engine::MAX_PICTURE_SIDE_PX
// (refused after reading the header, before any pixel memory is taken).
bool DecodeJpeg(std::span<const std::uint8_t> bytes, engine::Image& out);
// The same into `rows` (a texture's pixels); false also when the picture is not of their size.
bool DecodeJpegInto(std::span<const std::uint8_t> bytes, const engine::PixelRows& rows);

}  // namespace backend
