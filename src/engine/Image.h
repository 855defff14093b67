#pragma once
// Plain RGBA8 pixel buffer (rows from the top), straight (not premultiplied) alpha.
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// An allocator whose new elements are left as they are (default-initialised) instead of zeroed,
// so that a decoder writing every pixel does not first fill megabytes with zeros.
template <class T>
struct DefaultInitAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = DefaultInitAllocator<U>;
  };
  DefaultInitAllocator() = default;
  template <class U>
  DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

using PixelBytes = std::vector<std::uint8_t, DefaultInitAllocator<std::uint8_t>>;

struct Image {
  int width = 0;
  int height = 0;
  PixelBytes rgba;  // width * height * 4 bytes

  bool Empty() const { return width <= 0 || height <= 0; }
  // Transparent black pixels.
  void Resize(int w, int h) {
    width = w;
    height = h;
    rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  }
  // Pixels left unset, for a writer that sets every one.
  void ResizeForWriting(int w, int h) {
    width = w;
    height = h;
    rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  }
  std::uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const std::uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// The byte order of a pixel's four channels: R, G, B, A (an Image's), or B, G, R, A (the order of
// a display's own pixels, which a renderer may keep its textures in).
enum class ChannelOrder { Rgba, Bgra };

// Rows of 8-bit pixels in memory the writer does not own (a texture's own pixels): `pitchBytes`
// apart, which may be more than width * 4; the writer sets each pixel's channels in `order`.
struct PixelRows {
  std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  int pitchBytes = 0;
  ChannelOrder order = ChannelOrder::Rgba;

  std::uint8_t* Row(int y) const { return data + static_cast<size_t>(y) * static_cast<size_t>(pitchBytes); }
  // The rows of `image`'s own pixels.
  static PixelRows Of(Image& image) { return {image.rgba.data(), image.width, image.height, image.width * 4}; }
};

// Copies `image` into `rows` in their channel order; false when their sizes differ.
inline bool CopyInto(const Image& image, const PixelRows& rows) {
  if (image.width != rows.width || image.height != rows.height) return false;
  const size_t rowBytes = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* from = image.rgba.data() + static_cast<size_t>(y) * rowBytes;
    std::uint8_t* to = rows.Row(y);
    if (rows.order == ChannelOrder::Rgba) {
      std::memcpy(to, from, rowBytes);
      continue;
    }
    for (size_t i = 0; i < rowBytes; i += 4) {
      to[i] = from[i + 2];
      to[i + 1] = from[i + 1];
      to[i + 2] = from[i];
      to[i + 3] = from[i + 3];
    }
  }
  return true;
}

}  // namespace engine
