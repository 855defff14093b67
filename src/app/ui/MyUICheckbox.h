#pragma once
// A toolkit check box: a click toggles it, the check mark shows by its alpha, an optional
// animation plays forward on checking and backward on unchecking. Check boxes with the same
// radio root form a radio group (checking one unchecks the others; the checked one cannot be
// unchecked by the user unless optionCanBeNone). With a preference key its state is stored. The
// start state is delivered in full (store, callback, message, animation) every time it starts.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {
class Animation;
class SceneObject;
}  // namespace engine
namespace toolkit {
class SpriteWidget;
}

namespace app {

class MyUICheckbox : public engine::Component {
 public:
  static constexpr float CHECK_FADE_SECS = 0.15f;

  engine::Handle<toolkit::SpriteWidget> checkSprite;
  engine::Handle<engine::Animation> checkAnimation;
  bool instantTween = false;
  bool startsChecked = true;
  std::string playerPrefsKey;  // empty: not stored
  engine::Handle<engine::SceneObject> radioButtonRoot;
  bool optionCanBeNone = false;
  engine::Handle<engine::SceneObject> eventReceiver;  // none: the check box's own object
  std::string functionName = "OnActivate";
  std::function<void(bool)> onStateChange;
  bool option = false;  // older form of the radio setting: the parent becomes the root
  bool mChecked = true;
  bool mStarted = false;

  bool IsChecked() const { return mChecked; }
  // A radio button cannot uncheck itself once started (unless optionCanBeNone).
  void SetIsChecked(bool value);
  void Set(bool state);
  void OnClick();

  // The check box whose change is being delivered; none otherwise.
  static MyUICheckbox* Current() { return _current; }

  std::string_view TypeName() const override { return "MyUICheckbox"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetCheckAlpha(bool checked, bool instant);
  static MyUICheckbox* _current;
};

}  // namespace app
