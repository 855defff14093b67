/*
 * Assembles a backend around one virtual clock and one simulated screen. Ownership of both moves
 * into the backend, while raw pointers taken beforehand let the caller steer them.
 */
#include "backend/headless/HeadlessBackend.h"

#include "backend/headless/VirtualAudioDevice.h"
#include "backend/sdl/SdlFontRasterizer.h"
#include "backend/sdl/SdlImageCodec.h"
#include "backend/sdl/SdlRenderer.h"

namespace backend {

std::optional<HeadlessBackend> MakeHeadlessBackend(int widthPx, int heightPx) {
  HeadlessBackend made;
  auto platform = std::make_unique<HeadlessPlatform>(engine::Vector2{static_cast<float>(widthPx), static_cast<float>(heightPx)});
  auto clock = std::make_unique<VirtualClock>();
  HeadlessPlatform* screen = platform.get();
  VirtualClock* time = clock.get();
  // The size is asked for through the platform, so a later Resize is visible to the callback.
  auto renderer = SdlRenderer::CreateSoftware([screen] { return screen->ScreenSizePx(); });
  if (!renderer) return std::nullopt;
  made.platform = screen;
  made.clock = time;
  made.backend.clock = std::move(clock);
  made.backend.platform = std::move(platform);
  made.backend.renderer = std::move(renderer);
  made.backend.images = std::make_unique<SdlImageCodec>();
  made.backend.fonts = std::make_unique<SdlFontRasterizer>();
  // Audio reads the virtual clock, not real time; moving the unique_ptr left the clock's address
  // unchanged.
  made.backend.audio = VirtualAudioDevice::Create([time] { return time->Now(); });
  return made;
}

}  // namespace backend
