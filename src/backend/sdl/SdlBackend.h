#pragma once
// The desktop backend: a real clock, the window with its events, a hardware renderer with vsync
// (SDL's software renderer when there is no graphics device, no accelerated renderer, or an
// OpenGL that itself draws on the processor), SDL2_image, SDL2_ttf and SDL2_mixer.
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Backend.h"

namespace backend {

struct SdlBackendOptions {
  // The window's size in window units; 0 x 0: two thirds of the display (SdlPlatform::FirstWindowSize).
  int widthPx = 1280;
  int heightPx = 720;
  // Keep each finished frame for Renderer::ReadPixels (screenshots); costs one extra copy.
  bool keepFrames = false;
  // Picture files the first screen will decode: they are decoded on worker threads while the
  // window and the renderer are being made, once for each time a file is listed.
  std::vector<std::filesystem::path> decodeAheadFiles;
};

// Nothing when there is no display or no renderer (an error line says why).
std::optional<engine::Backend> MakeSdlBackend(const SdlBackendOptions& options);

// Called once after the last backend is gone.
void ShutDownSdl();

}  // namespace backend
