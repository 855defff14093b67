#pragma once
// Plain RGBA8 pixel buffer (rows from the top), straight (not premultiplied) alpha.
#include <cstdint>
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

}  // namespace engine
