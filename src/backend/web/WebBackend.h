#pragma once
// The browser backend (a page built with Emscripten): the page's clock, its canvas with pointer,
// touch, key and visibility events, WebGL drawing, pictures decoded by stb_image, texts drawn by
// the browser's own 2D canvas, sound through Web Audio (Ogg Vorbis decoded by stb_vorbis), and
// preferences in the page's local storage. The frame loop is the browser's: one engine frame per
// animation frame.
#include <optional>
#include <string>

#include "engine/Backend.h"

namespace backend {

struct WebBackendOptions {
  std::string canvasSelector = "#canvas";
};

// Nothing (and an error line) when the page cannot draw with WebGL.
std::optional<engine::Backend> MakeWebBackend(const WebBackendOptions& options);

}  // namespace backend
