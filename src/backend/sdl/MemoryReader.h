#pragma once
// SDL's reader over bytes in memory, closed when it goes out of scope. The decoders are given it
// without ownership: some of them leave it open when the bytes are not theirs.
#include <SDL.h>

#include <cstdint>
#include <span>

namespace backend {

class MemoryReader {
 public:
  explicit MemoryReader(std::span<const std::uint8_t> bytes)
      : _rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {}
  ~MemoryReader() {
    if (_rw) SDL_RWclose(_rw);
  }
  MemoryReader(const MemoryReader&) = delete;
  MemoryReader& operator=(const MemoryReader&) = delete;

  SDL_RWops* Get() const { return _rw; }

 private:
  SDL_RWops* _rw;
};

}  // namespace backend
