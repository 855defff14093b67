/*
 * Computes an x scale from the screen's aspect and writes it to the object's own transform. Update
 * has two triggers for this: a number mixed from the four parameters, compared on each call, and
 * the screen size, compared when a countdown has run out. ApplyScaleX can also be called by
 * message.
 */
#include "app/ui/TransformResizer.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"

namespace app {

const engine::MessageTable* TransformResizer::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&TransformResizer::ApplyScaleX>("ApplyScaleX"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

void TransformResizer::ApplyScaleX() {
  // Equal limits would leave no span to interpolate over, and t below would divide by zero.
  if (!target || minScreenAspect >= maxScreenAspect) {
    engine::Log::Error("Invalid arguments for ApplyScaleX()");
    return;
  }
  const float height = static_cast<float>(engine::Screen::Height());
  const float aspect = height > 0 ? static_cast<float>(engine::Screen::Width()) / height : minScreenAspect;
  float scaleX;
  if (aspect <= minScreenAspect) {
    scaleX = minScaleX;
  } else if (aspect >= maxScreenAspect) {
    scaleX = maxScaleX;
  } else {
    // With limits 1.2 and 1.6 and scales 100 and 200, an aspect of 1.4 gives t = 0.5 and a scale
    // of 150.
    const float t = (aspect - minScreenAspect) / (maxScreenAspect - minScreenAspect);
    scaleX = minScaleX + (maxScaleX - minScaleX) * t;
  }
  auto& transform = GetTransform();
  engine::Vector3 scale = transform.LocalScale();
  scale.x = scaleX;
  transform.SetLocalScale(scale);
}

// Distinguishes any change of the four parameters cheaply.
float TransformResizer::Fingerprint() const {
  return maxScaleX + minScaleX * std::ldexp(1.0f, -9) + (minScreenAspect + 8 * maxScreenAspect) * 4096;
}

void TransformResizer::Update() {
  const float hash = Fingerprint();
  if (hash != easyHash) {
    // Stored before applying, so that invalid parameters log one error here instead of one per
    // frame.
    easyHash = hash;
    ApplyScaleX();
  }
  if (idleReinitFullScreenCounter > 0) {
    --idleReinitFullScreenCounter;
    return;
  }
  idleReinitFullScreenCounter = SCREEN_CHECK_FRAMES;
  const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
  if (screen != savedResolution) {
    savedResolution = screen;
    ApplyScaleX();
  }
}

}  // namespace app
