#include "backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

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

// A graphics device node: without one, OpenGL here can only draw on the processor.
bool HasGpuDevice() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", error);
}

// The name of the OpenGL rasteriser behind `renderer` when it draws on the processor (llvmpipe,
// softpipe), else empty.
std::string ProcessorGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return {};
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER_NAME)) : nullptr;
  if (!name) return {};
  const std::string_view gl(name);
  for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (gl.find(software) != std::string_view::npos) return std::string(gl);
  return {};
}

// An OpenGL renderer that draws on the processor compiles a program for every new kind of draw
// (most of the first frame's time) and costs more per frame than SDL's own software renderer,
// which is taken instead; so it is where there is no graphics device at all.
SDL_Renderer* MakeRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = nullptr;
  if (HasGpuDevice()) {
    // Offscreen targets (camera transitions, the kept frames of screenshots) need a renderer that
    // can draw into textures: only such a renderer is taken.
    renderer = SDL_CreateRenderer(window, -1,
                                  SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
      engine::Log::Warning(std::string("Video: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    } else if (const std::string gl = ProcessorGl(renderer); !gl.empty()) {
      engine::Log::Info("Video: OpenGL draws on the processor here (" + gl + "), drawing with SDL's software renderer");
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
  } else {
    engine::Log::Info("Video: no graphics device, drawing with SDL's software renderer");
  }
  if (renderer) return renderer;
  // The window's own pixels, not an OpenGL texture of them (SDL's default), are what the software
  // renderer then shows.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}
}  // namespace

std::optional<engine::Backend> MakeSdlBackend(const SdlBackendOptions& options) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the launcher handles SIGINT and SIGTERM
  // Before the window: making the renderer takes long enough to decode the first screen meanwhile.
  auto images = std::make_unique<DecodeAheadImageCodec>(std::make_unique<SdlImageCodec>(), options.decodeAheadFiles);
  auto platform = SdlPlatform::Create(options.widthPx, options.heightPx);
  if (!platform) return std::nullopt;
  SDL_Renderer* renderer = MakeRenderer(platform->Window());
  if (!renderer) {
    engine::Log::Error(std::string("Error: cannot create a renderer: ") + SDL_GetError());
    return std::nullopt;
  }
  engine::Backend backend;
  // A still screen waits for the next input event (or the idle period) in SDL's event queue.
  backend.clock = std::make_unique<RealClock>(RealClock::FRAME_PERIOD, [](RealClock::Duration timeout) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count();
    if (ms > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
  });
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
