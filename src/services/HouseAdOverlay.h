#pragma once
// Draws the advertisement that the house-ad network shows and takes every touch while it is
// on screen: a dimmed backdrop, the promotion picture with the advertisement mark ("Ad") over its
// top left corner and the advertised product's name under it, and a round close control in the
// top right corner with a countdown ring until it becomes available (a progress bar for a
// rewarded video). Lives on the network's overlay object, on the network's own layer, drawn by
// the camera of that object only. While it is on screen it is the newest receiver of the back
// key: it swallows every press until the close control is available, and then a press closes
// the advertisement like the close control; the app beneath never sees one.
#include <map>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/FramePhases.h"
#include "engine/Lifetime.h"
#include "engine/Renderable.h"
#include "engine/Texture.h"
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
    float markTextPx = 0;  // height of the mark's letters
    float captionTextPx = 0;
    engine::Vector2 captionCenterPx;  // of the product's name, under the picture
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
  // A text rasterised once for its size and kept until either changes.
  struct TextRaster {
    std::string text;
    int sizePx = 0;
    std::shared_ptr<engine::Texture> texture;
  };
  static const TextRaster& Rasterize(TextRaster& cache, const std::string& text, float sizePx);

  enum class Target { None, Picture, Close };
  Target HitTest(engine::Vector2 pointPx) const;
  std::map<int, Target> _pressed;  // finger id -> what it went down on
  TextRaster _mark, _caption;
};

}  // namespace services
