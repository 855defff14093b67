#pragma once
// The size the X server gives a window. SDL takes a window that it switched to fullscreen to be
// as large as its display at once; without a window manager to grant that, the window keeps its
// size, and a screen laid out for SDL's size would show only a part of itself.
#include <optional>
#include <utility>

struct SDL_Window;

namespace backend {

// Width and height in pixels; none off X11 (or when the server does not answer).
std::optional<std::pair<int, int>> X11WindowSizePx(SDL_Window* window);

}  // namespace backend
