/*
 * Runs a ring effect on a toggle change as two sequences side by side, one scaling and one fading.
 * Grow has no end of its own and relies on FadeOut, which hides the ring and stops the component's
 * sequences.
 */
#include "app/ui/MyToggleTouchFeedback.h"

#include <algorithm>

#include "canvas/CanvasGroup.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace app {

void MyToggleTouchFeedback::Awake() { toggle = GetComponent<canvas::Toggle>(); }

void MyToggleTouchFeedback::Start() {
  if (touchBackImage) touchBackImage->SetActive(false);
  if (toggle) toggle->onValueChanged.AddListener([this](bool) { OnValueChanged(); });
}

void MyToggleTouchFeedback::OnValueChanged() {
  if (!touchBackImage || !toggle) return;
  // Shrunk before it is activated, so that the ring does not appear at the size its last run left.
  touchBackImage->GetTransform().SetLocalScale({0, 0, 0});
  touchBackImage->SetActive(true);
  StartSequence(Grow());
  StartSequence(FadeOut());
}

// With the default times the fade ends about 0.075 + 0.2 = 0.275 s after the change, when the
// scale is near 0.275 / 0.15 = 1.8.
engine::Sequence MyToggleTouchFeedback::Grow() {
  for (float s = 0;;) {
    s += engine::Time::DeltaTime() / scaleTime;
    if (touchBackImage) touchBackImage->GetTransform().SetLocalScale({s, s, 1});
    co_await engine::NextFrame();
  }
}

engine::Sequence MyToggleTouchFeedback::FadeOut() {
  auto* group = touchBackImage ? touchBackImage->GetComponent<canvas::CanvasGroup>() : nullptr;
  // Held as a handle because the ring may be destroyed during the waits below.
  const engine::Handle<canvas::CanvasGroup> ring(group);
  float alpha = 1;
  if (ring) ring->alpha = alpha;
  co_await engine::Seconds(scaleTime * 0.5f);
  co_await engine::NextFrame();
  while (alpha > 0) {
    alpha -= engine::Time::DeltaTime() / hideTime;
    if (ring) ring->alpha = std::max(alpha, 0.0f);
    if (alpha <= 0) break;
    co_await engine::NextFrame();
  }
  if (touchBackImage) touchBackImage->SetActive(false);
  StopAllSequences();
}

}  // namespace app
