/*
 * Runs the whole transition as one sequence, which has to outlive the scene it replaces. LoadScene
 * therefore marks the overlay as kept before it starts RunFade.
 */
#include "app/navigation/LoadSceneFade.h"

#include <algorithm>

#include "canvas/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace app {

void LoadSceneFade::Start() {
  SetAlpha(0);
  LoadScene();
}

void LoadSceneFade::LoadScene() {
  if (canvasToDelete) canvasToDelete->DontDestroyOnLoad();
  StartSequence(RunFade(scene, duration));
}

void LoadSceneFade::SetAlpha(float alpha) {
  if (canvasGroup) canvasGroup->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

engine::Sequence LoadSceneFade::RunFade(int level, float durationSecs) {
  // Time is added before alpha is set, so t can overshoot: with 1 s and frames of 0.4 s it ends at
  // 1.2, which SetAlpha clamps to 1. A duration of 0 skips the loop and its division.
  for (float t = 0; t < durationSecs;) {
    t += engine::Time::DeltaTime();
    SetAlpha(t / durationSecs);
    co_await engine::EndOfFrame();
  }
  SetAlpha(1);
  co_await engine::Seconds(COVERED_SECS);
  GetEngine().LoadScene(level);
  for (float t = 0; t < durationSecs;) {
    t += engine::Time::DeltaTime();
    SetAlpha(1 - t / durationSecs);
    co_await engine::EndOfFrame();
  }
  SetAlpha(0);
  co_await engine::EndOfFrame();
  if (canvasToDelete) engine::Destroy(canvasToDelete.Get());
}

}  // namespace app
