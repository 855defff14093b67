/*
 * Replaces the current event system's drag threshold once, in Start, with a value scaled from the
 * one found there.
 */
#include "app/ui/SetUIDragThreshold.h"

#include <algorithm>
#include <string>

#include "canvas/EventSystem.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Text.h"

namespace app {

int SetUIDragThreshold::ScaledThreshold(int thresholdPx, float dpi) {
  // A threshold of 10 becomes 20 at 320 dpi; at 96 dpi the scaled value is 6, so max keeps 10.
  return std::max(thresholdPx, static_cast<int>(dpi * static_cast<float>(thresholdPx) / REFERENCE_DPI));
}

void SetUIDragThreshold::Start() {
  canvas::EventSystem* events = canvas::EventSystem::Current();
  if (!events) return;
  const float dpi = engine::Screen::Dpi();
  events->pixelDragThreshold = ScaledThreshold(events->pixelDragThreshold, dpi);
  engine::Log::Info(engine::Format("* DPI: {0}, Set Drag Threshold: {1}",
                                   {engine::FloatToString(dpi), std::to_string(events->pixelDragThreshold)}));
}

}  // namespace app
