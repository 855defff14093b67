#pragma once
// The alpha fade of the app's buttons, labels and hints: a toolkit tween that blends the alpha of
// the panel on its object, or else of the first widget in its hierarchy, from `from` to `to`.
#include <functional>

#include "engine/Lifetime.h"
#include "toolkit/Tween.h"

namespace engine {
class SceneObject;
}

namespace toolkit {
class Panel;
class Widget;
}  // namespace toolkit

namespace app {

class MyTweenAlpha : public toolkit::Tween {
 public:
  float from = 1;
  float to = 1;
  engine::Handle<toolkit::Panel> mPanel;
  engine::Handle<toolkit::Widget> mWidget;

  // The widget's alpha, else the panel's, else 0. Setting changes the widget, else the panel.
  float Alpha() const;
  void SetAlpha(float alpha);

  // Takes the MyTweenAlpha on `go` or adds one and restarts it from `fromAlfa` to `toAlpha` over
  // `duration` (no finished callback until the caller sets one). A duration of 0 or less applies
  // the end value at once and leaves the tween finished and disabled.
  static MyTweenAlpha* Begin(engine::SceneObject* go, float duration, float fromAlfa, float toAlpha);
  // Calls `callback` when this run ends: at once when it already has (an instant fade).
  void WhenFinished(std::function<void()> callback);

  std::string_view TypeName() const override { return "MyTweenAlpha"; }

 protected:
  void Awake() override;
  // Applies the blend at the factor, held within 0 and 1.
  void OnTweenUpdate(float factor, bool finished) override;

 private:
  void FindTarget();
};

}  // namespace app
