#pragma once
// Frame time of the running engine. DeltaTime is scaled by TimeScale (0 freezes scaled time:
// tweens and Seconds waits hold); the unscaled and real values keep running.
namespace engine {

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeSinceStart();  // scaled seconds since start
  static float UnscaledTimeSinceStart();
  static float RealtimeSinceStartup();  // when this frame began
  // Real seconds since start at the moment of the call, for timing work within a frame (the
  // virtual clock of headless runs stands still within a frame).
  static float RealtimeNow();
  static float FixedDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static int FrameCount();
};

// The engine's time state, advanced once per frame from the backend clock.
struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a stalled frame never advances scaled time further
  double time = 0;
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  int frameCount = 0;

  void Advance(double realNowSecs);
};

}  // namespace engine
