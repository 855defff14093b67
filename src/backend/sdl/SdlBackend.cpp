#include "backend/sdl/SdlBackend.h"

#include <SDL.h>

#include "backend/sdl/DecodeAheadImageCodec.h"
#include "backend/sdl/RealClock.h"
#include "backend/sdl/SdlAudioDevice.h"
#include "backend/sdl/SdlFontRasterizer.h"
#include "backend/sdl/SdlImageCodec.h"
#include "backend/sdl/SdlPlatform.h"
#include "backend/sdl/SdlRenderer.h"
#include "engine/Log.h"

namespace backend {
namespace {
constexpr int VOICES = 32;
}

std::optional<engine::Backend> MakeSdlBackend(const SdlBackendOptions& options) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the launcher handles SIGINT and SIGTERM
  // Before the window: making the renderer takes long enough to decode the first screen meanwhile.
  auto images = std::make_unique<DecodeAheadImageCodec>(std::make_unique<SdlImageCodec>(), options.decodeAheadFiles);
  auto platform = SdlPlatform::Create(options.widthPx, options.heightPx);
  if (!platform) return std::nullopt;
  // Offscreen targets (camera transitions, the kept frames of screenshots) need a renderer that
  // can draw into textures: only such a renderer is taken.
  SDL_Renderer* renderer = SDL_CreateRenderer(platform->Window(), -1,
                                              SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) {
    engine::Log::Warning(std::string("Video: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer = SDL_CreateRenderer(platform->Window(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer) {
    engine::Log::Error(std::string("Error: cannot create a renderer: ") + SDL_GetError());
    return std::nullopt;
  }
  engine::Backend backend;
  backend.clock = std::make_unique<RealClock>();
  SdlRenderer::Options drawing;
  drawing.offscreenScreen = options.keepFrames;
  backend.renderer = std::make_unique<SdlRenderer>(renderer, std::move(drawing));
  backend.platform = std::move(platform);
  backend.images = std::move(images);
  backend.fonts = std::make_unique<SdlFontRasterizer>();
  backend.audio = std::make_unique<SdlAudioDevice>(VOICES);
  return backend;
}

void ShutDownSdl() { SDL_Quit(); }

}  // namespace backend
