#pragma once
// One balloon of the exam's reward: a picture (a sprite of a balloon atlas, one colour per sprite)
// of `size` percent of the screen height that rises at `speed` percent of the screen height per
// second while moveAndDie is on, and removes itself once it is above the top of the screen.
// Larger balloons are drawn over smaller ones; a change of the screen's size re-scales it.
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}
namespace toolkit {
class SpriteWidget;
}

namespace app {

class Balloon : public engine::Component {
 public:
  float speed = 10;  // percent of the screen height per second
  float size = 10;   // height, percent of the screen height; also the drawing depth
  engine::Handle<toolkit::SpriteWidget> sprite;  // found among the children when not set
  bool changeSprite = false;  // a trigger: a new random colour at the next frame
  bool moveAndDie = false;
  engine::Vector2 screenRes{0, 0};
  float adjust = 1;  // the pixel-size adjustment last applied

  // A sprite of the picture's atlas at random, each with the same chance.
  void SetRandomBalloonColor();
  void ShowHide(bool doShow);

  std::string_view TypeName() const override { return "Balloon"; }

 protected:
  // Fails when there is no picture.
  void Start() override;
  void Update() override;

 private:
  float _balloonSize = 0;  // the size last applied
};

}  // namespace app
