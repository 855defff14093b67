/*
 * Turns the backend's clock reading into frame times and exposes them through static getters.
 * Advance updates the state for a frame; apart from RealtimeNow, the getters return what is stored
 * in the current engine's TimeState, so an engine must exist.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void TimeState::Advance(double realNowSecs) {
  const double previous = realtimeSinceStartup;
  realtimeSinceStartup = realNowSecs;
  ++frameCount;
  // A clock that steps back gives a delta of 0, never a negative one.
  unscaledDeltaTime = static_cast<float>(std::max(0.0, realNowSecs - previous));
  // The cap applies before the scale: a stall of 2 s at timeScale 0.5 advances scaled time by 1/3
  // * 0.5, about 0.167 s, while unscaledDeltaTime is 2.
  deltaTime = std::min(unscaledDeltaTime, maximumDeltaTime) * timeScale;
  time += deltaTime;
  unscaledTime += unscaledDeltaTime;
}

float Time::DeltaTime() { return Engine::Current().GetTime().deltaTime; }
float Time::UnscaledDeltaTime() { return Engine::Current().GetTime().unscaledDeltaTime; }
float Time::TimeSinceStart() { return static_cast<float>(Engine::Current().GetTime().time); }
float Time::UnscaledTimeSinceStart() { return static_cast<float>(Engine::Current().GetTime().unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(Engine::Current().GetTime().realtimeSinceStartup); }
float Time::RealtimeNow() {
  Engine& engine = Engine::Current();
  Clock* clock = engine.GetBackend().clock.get();
  return static_cast<float>(clock ? clock->NowSecs() : engine.GetTime().realtimeSinceStartup);
}
float Time::FixedDeltaTime() { return Engine::Current().GetTime().fixedDeltaTime; }
float Time::TimeScale() { return Engine::Current().GetTime().timeScale; }
// Negative scales become 0, so scaled time can freeze but not run backwards.
void Time::SetTimeScale(float scale) { Engine::Current().GetTime().timeScale = std::max(0.0f, scale); }
int Time::FrameCount() { return Engine::Current().GetTime().frameCount; }

}  // namespace engine
