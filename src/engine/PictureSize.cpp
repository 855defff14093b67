/*
 * Finds a picture's width and height in the first bytes of a JPEG, PNG or WebP file. The signature
 * picks the format, whose reader checks that enough bytes are present before decoding fields at
 * fixed offsets or, for JPEG, walking the segments. Sizes pass through one clamp, and a separate
 * check words the reason for refusing one.
 */
#include "engine/PictureSize.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Does no bounds check: callers make sure that `at + bytes` lies within `b`.
std::uint32_t BigEndian(std::span<const std::uint8_t> b, size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | b[at + static_cast<size_t>(i)];
  return v;
}

std::uint32_t LittleEndian(std::span<const std::uint8_t> b, size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<size_t>(i)];
  return v;
}

// The length comes from strlen, so a tag must not contain a zero byte.
bool Tag(std::span<const std::uint8_t> b, size_t at, const char* tag) {
  const size_t n = std::strlen(tag);
  return b.size() >= at + n && std::memcmp(b.data() + at, tag, n) == 0;
}

std::optional<PictureSize> Size(std::uint32_t w, std::uint32_t h) {
  // Clamping also keeps the cast positive: 0xFFFFFFFF would otherwise become -1.
  constexpr std::uint32_t MAX = 1u << 30;  // beyond any int a caller might multiply
  return PictureSize{static_cast<int>(std::min(w, MAX)), static_cast<int>(std::min(h, MAX))};
}

// The first start-of-frame segment's size; markers before it are skipped by their length.
std::optional<PictureSize> JpegSize(std::span<const std::uint8_t> b) {
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const size_t length = BigEndian(b, at + 2, 2);
    // C4, C8 and CC lie in the same range but are not frame headers, so they carry no size.
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (at + 9 > b.size()) return std::nullopt;
      return Size(BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2));
    }
    if (length < 2) return std::nullopt;
    // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
    // leads to 20.
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<PictureSize> WebpSize(std::span<const std::uint8_t> b) {
  if (Tag(b, 12, "VP8X") && b.size() >= 30) return Size(LittleEndian(b, 24, 3) + 1, LittleEndian(b, 27, 3) + 1);
  if (Tag(b, 12, "VP8L") && b.size() >= 25) {
    // Two 14-bit fields, each one less than the side: a stored 1023 means 1024 px.
    const std::uint32_t bits = LittleEndian(b, 21, 4);
    return Size((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
  }
  // The mask drops the top two bits, which hold a scaling hint.
  if (Tag(b, 12, "VP8 ") && b.size() >= 30) return Size(LittleEndian(b, 26, 2) & 0x3FFF, LittleEndian(b, 28, 2) & 0x3FFF);
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::span<const std::uint8_t> b) {
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return JpegSize(b);
  if (Tag(b, 0, "\x89PNG\r\n\x1a\n") && Tag(b, 12, "IHDR") && b.size() >= 24)
    return Size(BigEndian(b, 16, 4), BigEndian(b, 20, 4));
  if (Tag(b, 0, "RIFF") && Tag(b, 8, "WEBP")) return WebpSize(b);
  return std::nullopt;
}

std::optional<std::string> PictureSizeProblem(PictureSize size) {
  const std::string claimed = std::to_string(size.widthPx) + " x " + std::to_string(size.heightPx) + " px";
  // A picture without pixels has no aspect and no texture to make.
  if (size.widthPx <= 0 || size.heightPx <= 0) return claimed + ", a side of 0 px";
  if (size.widthPx <= MAX_PICTURE_SIDE_PX && size.heightPx <= MAX_PICTURE_SIDE_PX) return std::nullopt;
  return claimed + ", above the limit of " + std::to_string(MAX_PICTURE_SIDE_PX) + " px a side";
}

}  // namespace engine
