#pragma once
// Draws the advertisement that the house-ad network shows and takes every touch while it is
// on screen: a dimmed backdrop, the promotion picture, and a round close control in the top
// right corner with a countdown ring until it becomes available (a progress bar for a
// rewarded video). Lives on the network's overlay object, on the network's own layer, drawn by
// the camera of that object only. While it is on screen it is the newest receiver of the back
// key: it swallows every press until the close control is available, and then a press closes
// the advertisement like the close control; the app beneath never sees one.
#include <map>

#include "engine/Camera.h"
#include "engine/FramePhases.h"
#include "engine/Lifetime.h"
#include "engine/Renderable.h"
#include "engine/math/Rect.h"

namespace services {

class HouseAdNetwork;

class HouseAdOverlay : public engine::Renderable, public engine::InputProcessor, public engine::BackKeyReceiver {
 public:
  static constexpr int INPUT_ORDER = -200;  // before every layer of the app
  static constexpr float CLOSE_DIAMETER_OF_HEIGHT = 0.12f;

  // Positions in screen pixels, origin top left.
  struct Layout {
    engine::Rect picturePx;
    engine::Vector2 closeCenterPx;
    float closeRadiusPx = 0;
    engine::Rect progressPx;
  };
  static Layout ComputeLayout(engine::Vector2 screenPx, engine::Vector2 pictureSizePx);

  HouseAdNetwork* network = nullptr;
  engine::Handle<engine::Camera> camera;

  std::string_view TypeName() const override { return "HouseAdOverlay"; }
  SortKey GetSortKey() const override { return {1 << 20, 0}; }
  void Render(engine::RenderContext& ctx) override;
  void ProcessInput() override;
  int InputOrder() const override { return INPUT_ORDER; }
  void OnBackKey() override;

 private:
  enum class Target { None, Picture, Close };
  Target HitTest(engine::Vector2 pointPx) const;
  std::map<int, Target> _pressed;  // finger id -> what it went down on
};

}  // namespace services
