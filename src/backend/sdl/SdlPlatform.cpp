#include "backend/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/Log.h"

namespace backend {

std::unique_ptr<SdlPlatform> SdlPlatform::Create(int widthPx, int heightPx) {
  // One pointer stream: no mouse events made from touches, no touches made from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    engine::Log::Error(std::string("Error: no display: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow("Tavimo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx, heightPx,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    engine::Log::Error(std::string("Error: cannot open the window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_EnableScreenSaver();  // SDL turns it off by default; the app decides through the sleep timeout
  return std::unique_ptr<SdlPlatform>(new SdlPlatform(window));
}

SdlPlatform::SdlPlatform(SDL_Window* window) : _window(window) { UpdateGeometry(); }

SdlPlatform::~SdlPlatform() {
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPlatform::UpdateGeometry() {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(_window, &w, &h);
  SDL_GetWindowSizeInPixels(_window, &pw, &ph);
  _sizePx = {static_cast<float>(pw), static_cast<float>(ph)};
  _translator.SetGeometry({static_cast<float>(w), static_cast<float>(h)}, _sizePx);
}

void SdlPlatform::PollEvents(engine::Input& input) {
  _opener.Reap();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    const SdlEventTranslator::Outcome outcome = _translator.Translate(event, input);
    if (outcome.quit) _quit = true;
    if (outcome.resized) UpdateGeometry();
    if (outcome.exposed) _exposed = true;
  }
}

float SdlPlatform::Dpi() const {
  float dpi = 0;
  const int display = SDL_GetWindowDisplayIndex(_window);
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) return 96.0f;
  return dpi;
}

void SdlPlatform::SetSleepTimeout(int timeout) {
  if (timeout == -1) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace backend
