#pragma once
// The headless backend: a virtual clock (1/60 s per frame), no window, SDL's software renderer
// drawing into an offscreen screen (identical pixels on every run), the virtual audio device,
// SDL2_image and SDL2_ttf. It never starts SDL's video subsystem, so it runs without a display.
#include <optional>

#include "backend/headless/HeadlessPlatform.h"
#include "backend/headless/VirtualClock.h"
#include "engine/Backend.h"

namespace backend {

struct HeadlessBackend {
  engine::Backend backend;
  // Owned by `backend`; valid while it lives.
  HeadlessPlatform* platform = nullptr;
  VirtualClock* clock = nullptr;
};

// Nothing (and an error line) when the software renderer cannot be made. Audio may be null.
std::optional<HeadlessBackend> MakeHeadlessBackend(int widthPx, int heightPx);

}  // namespace backend
