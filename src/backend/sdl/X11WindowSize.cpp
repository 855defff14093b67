#include "backend/sdl/X11WindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>  // the X library's declarations: kept to this file for their macros
#include <dlfcn.h>

namespace backend {

std::optional<std::pair<int, int>> X11WindowSizePx(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  // The X library that SDL's X11 driver has loaded already; nothing is loaded here.
  static const auto getGeometry = [] {
    void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    return library ? reinterpret_cast<decltype(&XGetGeometry)>(dlsym(library, "XGetGeometry")) : nullptr;
  }();
  if (!getGeometry) return std::nullopt;
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth) ||
      width == 0 || height == 0)
    return std::nullopt;
  return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace backend
