#pragma once
// Fades the alpha of the panel on its object, or else of the first widget in its hierarchy.
#include "engine/Lifetime.h"
#include "toolkit/Tween.h"

namespace toolkit {

class Panel;
class Widget;

class TweenAlpha : public Tween {
 public:
  float from = 1;
  float to = 1;

  std::string_view TypeName() const override { return "TweenAlpha"; }
  // The target's alpha (0 without a target).
  float Value();
  void SetValue(float alpha);
  // Fades from the present alpha to `alpha` over `durationSecs`; 0 or less applies it at once.
  static TweenAlpha* Begin(engine::SceneObject* object, float durationSecs, float alpha);

 protected:
  void OnTweenUpdate(float factor, bool isFinished) override;

 private:
  void FindTarget();
  engine::Handle<Panel> _panel;
  engine::Handle<Widget> _widget;
};

}  // namespace toolkit
