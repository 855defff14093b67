#pragma once
// The canvas UI's events (value changes of toggles and drop-downs, the resize notice of rect
// transforms, the end events of tweens and transitions) are the engine's events.
#include "engine/Event.h"

namespace canvas {

template <class... Args>
using Event = engine::Event<Args...>;

}  // namespace canvas
