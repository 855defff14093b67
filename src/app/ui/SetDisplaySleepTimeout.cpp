/*
 * Applies the flag once, in Start; changing it later does nothing by itself.
 */
#include "app/ui/SetDisplaySleepTimeout.h"

#include "engine/Screen.h"

namespace app {

void SetDisplaySleepTimeout::Start() {
  engine::Screen::SetSleepTimeout(NeverSleep ? engine::Screen::NEVER_SLEEP : engine::Screen::SYSTEM_SETTING);
}

}  // namespace app
