#pragma once
// The app's button. Sits next to the toolkit's ButtonWidget and turns the UI camera's reports
// ("OnClick", "OnPress", "OnHover", "OnDoubleClick", "OnDrag") into a message by name sent to a
// target object. A button with longClickSecs >= 1 is a long-press button: a held press sends
// functionNameLongClick, a tap (or a drag) sends functionName once the watch has run out, and a
// configured hint button shows for 1.8 s after such a tap. It also fades itself in and out
// (MyTweenAlpha on every widget of its hierarchy) and can show itself for a limited time.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Sequence.h"
#include "engine/math/Vector2.h"

namespace engine {
class Animation;
class AudioClip;
class SceneObject;
}  // namespace engine

namespace toolkit {
class ButtonWidget;
class Label;
class Widget;
}  // namespace toolkit

namespace app {

class MyButton : public engine::Component {
 public:
  // Which UI camera report sends the normal message.
  enum class Trigger { Click = 0, MouseOver = 1, MouseOut = 2, Press = 3, Release = 4, DoubleClick = 5 };

  static constexpr float HINT_SHOW_SECS = 1.8f;

  // ---- set in the scene ----
  engine::Handle<engine::SceneObject> messageTarget;  // none: the button's own object
  std::string functionName;                           // empty: no normal message
  std::string functionNameLongClick;
  engine::Handle<MyButton> longClickHint;
  Trigger trigger = Trigger::Click;
  bool includeChildren = false;
  engine::Handle<toolkit::Widget> hintMessageAnchorWidget;
  float buttonShowDelay = 0.25f;
  float buttonHideDelay = 0.1f;
  float buttonAlfa = 0.6f;
  engine::Handle<engine::SceneObject> background;  // found at creation when not set
  bool instantLongClickEvent = false;
  float longClickSecs = 0;
  std::shared_ptr<engine::AudioClip> longClickSound;
  std::shared_ptr<engine::AudioClip> sendMessageSound;

  // ---- kept by the component ----
  std::vector<engine::Handle<toolkit::Widget>> childWidgets;
  bool mStarted = false;
  bool mHighlighted = false;
  bool mVisible = false;
  engine::Handle<toolkit::ButtonWidget> button;
  engine::Handle<toolkit::Label> label;
  engine::Handle<engine::Animation> mAnim;
  bool isAnimationActive = false;
  float longClickPressedTime = 0;  // real seconds since start; 0: no long press under way
  float startTime = 0;             // start of the current timed showing

  bool ButtonVisible() const { return mVisible; }
  void SetButtonVisible(bool visible) { ShowHideButton(visible); }
  // The label's text; none without a label. Setting does nothing without a label.
  std::optional<std::string> Text() const;
  void SetText(std::string_view text);
  bool IsLongClickConfigured() const { return longClickSecs >= 1; }
  bool IsLongClickWatchRunning() const { return _isWorking; }

  void ShowHideButton(bool doVisible);
  void HideInstant();
  // Shows the button for `secs` of real time, then fades it out; while shown, restarts the time.
  void ShowButtonTimeout(float secs);
  void EnaDisableAnimation(bool enable);
  void Send(bool isLongClick);

  // ---- UI camera reports ----
  void OnHover(bool isOver);
  void OnClick();
  void OnDoubleClick();
  void OnDrag(engine::Vector2 delta);
  void OnPress(bool isPressed);

  std::string_view TypeName() const override { return "MyButton"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  engine::Sequence LongClickWatch();
  engine::Sequence TimedShowing(float secs);
  void OnFadeFinished();

  bool _isWorking = false;
  engine::SequenceId _timedShowing = 0;
};

}  // namespace app
