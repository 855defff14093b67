/*
 * Assembles the browser's parts into one engine backend, or gives nothing when the renderer cannot
 * be made. The renderer asks the platform for the screen's size, and the platform tells the audio
 * device of the first gesture and of the page being hidden or shown.
 */
#include "backend/web/WebBackend.h"

#include "backend/web/BrowserClock.h"
#include "backend/web/BrowserPlatform.h"
#include "backend/web/CanvasFontRasterizer.h"
#include "backend/web/StbImageCodec.h"
#include "backend/web/WebAudioDevice.h"
#include "backend/web/WebGlRenderer.h"

namespace backend {

std::optional<engine::Backend> MakeWebBackend(const WebBackendOptions& options) {
  auto platform = std::make_unique<BrowserPlatform>(options.canvasSelector);
  // This pointer stays valid after the platform is moved into the backend: moving a unique_ptr
  // leaves the object where it is.
  BrowserPlatform* screen = platform.get();
  auto renderer = WebGlRenderer::Create(options.canvasSelector, [screen] { return screen->ScreenSizePx(); });
  if (!renderer) return std::nullopt;
  auto audio = std::make_unique<WebAudioDevice>();
  // Both live as long as the backend: the platform's handlers go with it, before the audio.
  WebAudioDevice* sound = audio.get();
  platform->onFirstGesture = [sound] { sound->Unlock(); };
  platform->onHiddenChanged = [sound](bool hidden) { sound->SetPaused(hidden); };
  engine::Backend backend;
  backend.clock = std::make_unique<BrowserClock>();
  backend.platform = std::move(platform);
  backend.renderer = std::move(renderer);
  backend.images = std::make_unique<StbImageCodec>();
  backend.fonts = std::make_unique<CanvasFontRasterizer>();
  backend.audio = std::move(audio);
  return backend;
}

}  // namespace backend
