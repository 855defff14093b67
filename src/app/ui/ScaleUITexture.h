#pragma once
// Zooms the picture of the texture widget on its object around its centre by `scale`.
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace toolkit {
class TextureWidget;
}

namespace app {

class ScaleUITexture : public engine::Component {
 public:
  static constexpr float MIN_SCALE = 0.01f;
  static constexpr float MAX_SCALE = 100;

  float scale = 1;
  engine::Handle<toolkit::TextureWidget> texture;  // the one on the same object when not set
  float savedScale = 0;

  std::string_view TypeName() const override { return "ScaleUITexture"; }

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace app
