#pragma once
// A scene change under a fading overlay: when its scene starts, the overlay (canvasToDelete, a
// root canvas object kept across the load, with this component on it or below it) fades in over
// `duration`, stays covered COVERED_SECS, the scene `scene` replaces the current one, and the
// overlay fades out over the new scene and is destroyed. Fades follow the frame time.
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Sequence.h"

namespace canvas {
class CanvasGroup;
}

namespace app {

class LoadSceneFade : public engine::Component {
 public:
  static constexpr float COVERED_SECS = 0.8f;

  int scene = 1;  // build index
  float duration = 1;
  engine::Handle<engine::SceneObject> canvasToDelete;
  engine::Handle<canvas::CanvasGroup> canvasGroup;

  // Keeps the overlay across the load and starts the fade.
  void LoadScene();
  engine::Sequence RunFade(int level, float durationSecs);

  std::string_view TypeName() const override { return "LoadSceneFade"; }

 protected:
  void Start() override;

 private:
  void SetAlpha(float alpha);
};

}  // namespace app
