#pragma once
// The large animated row of the exam's result: one star per position, made one after another
// `delay` seconds apart, earned ones filled, each flying in with its own animation and sound
// (Star), and taken away again in reverse order. The stars are named "star0", "star1", ... and
// follow their positions (three objects of the scene) when the screen changes shape.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"

namespace app {

class Star;

class Stars : public engine::Component {
 public:
  static constexpr int STAR_COUNT = 3;

  engine::ObjectTemplate starTemplate;  // an object with a Star
  std::vector<engine::Handle<engine::SceneObject>> starPositions;  // at least STAR_COUNT
  float delay = 1.0f;          // seconds between two stars, showing and hiding
  bool showStarsNow = false;   // a trigger: shows showStarsCount stars at the next frame
  int showStarsCount = 3;

  // Begins the show: position i gets a filled star when starCount > i. Returns at once.
  void ShowStars(float starCount, bool playSound);
  // Begins taking every star away, the last first. Returns at once.
  void HideStars(bool playSound);
  bool IsWorking() const { return _isWorking; }
  // One star at `zeroStar`, flying in.
  Star* CreateStar(bool isFilled, engine::SceneObject* zeroStar);

  std::string_view TypeName() const override { return "Stars"; }

 protected:
  // Deactivates every child; fails when there are fewer than STAR_COUNT positions.
  void Start() override;
  void Update() override;

 private:
  engine::Sequence Show(float starCount, bool playSound);
  engine::Sequence Hide(bool playSound);

  bool _isWorking = false;
  int _created = 0;
};

}  // namespace app
