#include "backend/sdl/SdlPlatform.h"

#include <algorithm>
#include <tuple>

#include <SDL.h>

#include "backend/sdl/X11WindowSize.h"
#include "engine/Log.h"

namespace backend {
namespace {

constexpr int FALLBACK_WIDTH = 1280, FALLBACK_HEIGHT = 720;  // a display that tells no size
constexpr int SMALLEST_WIDTH = 640, SMALLEST_HEIGHT = 480;

}  // namespace

std::pair<int, int> SdlPlatform::FirstWindowSize(int usableWidth, int usableHeight) {
  auto side = [](int usable, int smallest) { return std::max(usable * 2 / 3, std::min(usable, smallest)); };
  return {side(usableWidth, SMALLEST_WIDTH), side(usableHeight, SMALLEST_HEIGHT)};
}

std::unique_ptr<SdlPlatform> SdlPlatform::Create(int widthPx, int heightPx) {
  // One pointer stream: no mouse events made from touches, no touches made from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    engine::Log::Error(std::string("Error: no display: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Rect usable;
  if ((widthPx <= 0 || heightPx <= 0) && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    std::tie(widthPx, heightPx) = FirstWindowSize(usable.w, usable.h);
  } else if (widthPx <= 0 || heightPx <= 0) {
    widthPx = FALLBACK_WIDTH;
    heightPx = FALLBACK_HEIGHT;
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

// Takes over the window and reads its size at once, so positions and ScreenSizePx are right before
// the first event.
SdlPlatform::SdlPlatform(SDL_Window* window) : _window(window) { UpdateGeometry(); }

SdlPlatform::~SdlPlatform() {
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPlatform::UpdateGeometry() {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(_window, &w, &h);
  SDL_GetWindowSizeInPixels(_window, &pw, &ph);
  // What the window system gives the window, which is not always what SDL takes it to be (X11:
  // fullscreen without a window manager); there a window unit is a pixel.
  if (const auto real = X11WindowSizePx(_window)) {
    w = pw = real->first;
    h = ph = real->second;
  }
  _sizePx = {static_cast<float>(pw), static_cast<float>(ph)};
  _translator.SetGeometry({static_cast<float>(w), static_cast<float>(h)}, _sizePx);
}

void SdlPlatform::PollEvents(engine::Input& input) {
  _opener.Reap();
  _programs.Reap();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    const SdlEventTranslator::Outcome outcome = _translator.Translate(event, input);
    if (outcome.quit) _quit = true;
    if (outcome.resized) UpdateGeometry();
    if (outcome.exposed) _exposed = true;
  }
}

// Falls back to 96 when the display is unknown, the query fails or the value is not positive, so
// callers can divide by the result.
float SdlPlatform::Dpi() const {
  float dpi = 0;
  const int display = SDL_GetWindowDisplayIndex(_window);
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) return 96.0f;
  return dpi;
}

void SdlPlatform::SetSleepTimeout(int timeout) {
  // Only -1 keeps the screen awake; other values just allow the system's own sleep setting, and
  // their number is not used.
  if (timeout == -1) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

// The engine has checked the link against its allow-list; the desktop's opener shows it in the
// browser or mail program.
bool SdlPlatform::OpenUrl(std::string_view url) {
  SetFullscreen(false);  // the browser or mail program must not open hidden behind the window
  return _opener.Open(url);
}

engine::Result<void> SdlPlatform::StartProgram(const std::vector<std::string>& argv) {
  const auto started = _programs.Start(argv);
  if (!started) return started.error();
  return {};
}

void SdlPlatform::RaiseWindow() {
  if ((SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(_window);
  SDL_RaiseWindow(_window);
}

bool SdlPlatform::IsFullscreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlPlatform::SetFullscreen(bool on) {
  if (on == IsFullscreen()) return;
  // Must be read before the switch, while the window still has its windowed position and size.
  if (on) _windowedBounds = CurrentBounds();
  if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    engine::Log::Error(std::string("Error: cannot change the fullscreen mode: ") + SDL_GetError());
    return;
  }
  // The window is no longer fullscreen here, so this moves it instead of storing the bounds again.
  // The call returns early for empty bounds, hence the separate UpdateGeometry.
  if (!on) SetWindowBounds(_windowedBounds);
  UpdateGeometry();
}

engine::RectInt SdlPlatform::CurrentBounds() const {
  engine::RectInt bounds;
  SDL_GetWindowPosition(_window, &bounds.x, &bounds.y);
  SDL_GetWindowSize(_window, &bounds.width, &bounds.height);
  return bounds;
}

// While fullscreen this gives the remembered windowed bounds, so a caller that saves them does not
// save the size of the whole screen.
std::optional<engine::RectInt> SdlPlatform::WindowBounds() const {
  return IsFullscreen() ? _windowedBounds : CurrentBounds();
}

void SdlPlatform::SetWindowBounds(const engine::RectInt& bounds) {
  if (bounds.Empty()) return;
  // The display that holds the middle of the bounds, else the window's own: a display that was
  // unplugged since must not leave the window out of sight.
  const int centreX = bounds.x + bounds.width / 2, centreY = bounds.y + bounds.height / 2;
  int display = SDL_GetWindowDisplayIndex(_window);
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && centreX >= r.x && centreX < r.x + r.w && centreY >= r.y &&
        centreY < r.y + r.h) {
      display = i;
      break;
    }
  }
  SDL_Rect usable;
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  engine::RectInt placed = bounds;
  // The size is cut first, which keeps the upper limits of the clamps below from falling under the
  // lower ones, as std::clamp requires.
  placed.width = std::min(bounds.width, usable.w);
  placed.height = std::min(bounds.height, usable.h);
  // On a usable area from 0 to 1920, a window 800 wide asked for at x 1500 goes to 1120, the last
  // place where it fits whole.
  placed.x = std::clamp(bounds.x, usable.x, usable.x + usable.w - placed.width);
  placed.y = std::clamp(bounds.y, usable.y, usable.y + usable.h - placed.height);
  if (IsFullscreen()) {
    _windowedBounds = placed;  // applied when the window leaves fullscreen
    return;
  }
  SDL_SetWindowSize(_window, placed.width, placed.height);
  SDL_SetWindowPosition(_window, placed.x, placed.y);
  UpdateGeometry();
}

}  // namespace backend
