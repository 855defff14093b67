/*
 * Keeps one shared average frame time, set to the fixed step on start and then moved a tenth of
 * the way to each new frame.
 */
#include "app/settings/MyTime.h"

#include "engine/Time.h"

namespace app {

float MyTime::averageDeltaTime = 0.02f;

float MyTime::Smooth(float average, float frameSecs) {
  const float d = (frameSecs - average) * TimeSmothFactor;
  // From 0.02, a 0.1 s frame gives d = 0.008, above the limit of 0.002, so the result is 0.022.
  return d < average * TimeSmothFactor ? average + d : average * (1.0f + TimeSmothFactor);
}

void MyTime::Start() { averageDeltaTime = engine::Time::FixedDeltaTime(); }

void MyTime::Update() { averageDeltaTime = Smooth(averageDeltaTime, engine::Time::DeltaTime()); }

}  // namespace app
