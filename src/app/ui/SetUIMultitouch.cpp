/*
 * Hands its flag to the engine's input once, in Start.
 */
#include "app/ui/SetUIMultitouch.h"

#include "engine/Input.h"

namespace app {

void SetUIMultitouch::Start() { engine::Input::Current().SetMultiTouchEnabled(multiTouchEnabled); }

}  // namespace app
