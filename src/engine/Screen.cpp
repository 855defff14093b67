/*
 * Static shortcuts to the current engine's screen size, density and sleep timeout; nothing is
 * stored here, and the casts drop fractions of a pixel.
 */
#include "engine/Screen.h"

#include "engine/Engine.h"

namespace engine {

int Screen::Width() { return static_cast<int>(Engine::Current().ScreenSizePx().x); }
int Screen::Height() { return static_cast<int>(Engine::Current().ScreenSizePx().y); }
float Screen::Dpi() { return Engine::Current().Dpi(); }
int Screen::SleepTimeout() { return Engine::Current().SleepTimeout(); }
void Screen::SetSleepTimeout(int timeout) { Engine::Current().SetSleepTimeout(timeout); }

}  // namespace engine
