#pragma once
// Turns SDL events into the engine's input: touches and the left mouse button become one
// pointer stream (the mouse is finger 0, touch fingers get ids from 1), positions move to the
// engine's bottom-left pixel origin, Escape and the Android back key become KeyCode::Escape,
// typed text and the wheel pass through. SDL's synthetic mouse-from-touch and touch-from-mouse
// events are dropped so that no press is seen twice.
#include <cstdint>
#include <vector>

#include "engine/Input.h"

union SDL_Event;

namespace backend {

class SdlEventTranslator {
 public:
  struct Outcome {
    bool quit = false;
    bool resized = false;  // the window or the display changed size or orientation
    bool exposed = false;  // the window's pixels must be drawn again (uncovered, restored)
  };

  // The window's size in SDL's event coordinates and its drawable size in pixels (they differ
  // on high-density screens).
  void SetGeometry(engine::Vector2 windowSize, engine::Vector2 outputSizePx);
  Outcome Translate(const SDL_Event& event, engine::Input& input);

 private:
  struct Finger {
    std::int64_t touchId;
    std::int64_t fingerId;
    int id;
  };
  engine::Vector2 FromWindow(float x, float y) const;
  engine::Vector2 FromNormalized(float x, float y) const;
  int FingerFor(std::int64_t touchId, std::int64_t fingerId);
  void ReleaseFinger(int id);

  engine::Vector2 _windowSize{1, 1};
  engine::Vector2 _outputSizePx{1, 1};
  std::vector<Finger> _fingers;
  bool _mouseDown = false;
};

}  // namespace backend
