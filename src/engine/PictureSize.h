#pragma once
// The size a picture file claims in its header (JPEG, PNG, WebP), read without decoding, and the
// limit above which pictures are refused: a header may claim any size, and decoding one that
// claims 20000 x 20000 px would take 1.6 GB before a single pixel is checked.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct PictureSize {
  int widthPx = 0;
  int heightPx = 0;
};

// The largest side a picture may have (a card picture has 1024 px, the biggest atlas 2048).
constexpr int MAX_PICTURE_SIDE_PX = 4096;

// Nothing when the bytes are no JPEG, PNG or WebP header (or too short for one).
std::optional<PictureSize> ReadPictureSize(std::span<const std::uint8_t> bytes);

// Why a picture of `size` is refused ("20000 x 20000 px, above the limit of 4096 px a side",
// "1024 x 0 px, a side of 0 px"), or nothing when each side is within 1 and the limit.
std::optional<std::string> PictureSizeProblem(PictureSize size);

}  // namespace engine
