#pragma once
// A dialog on a canvas (messages, the parental gate, the about and rating dialogs), on the root
// object of the dialog's template.
//
// Open(message, onDialogClosed) counts the dialog in with DialogToolkitCollider (the toolkit
// screens beneath stop taking touches), puts a full-canvas dimming background named
// "PopupBackground" directly behind the dialog (it fades in over 0.4 s and takes every touch
// that misses the dialog) and plays `openSound` on the next frame. Close() plays the dialog's
// closing animation (its OpenCloseTween's exit, else the "Close" clip of its Animation) and
// `closeSound`, fades the background out over 0.2 s, counts the dialog out, and 0.5 s later calls
// the closing callback with the dialog and destroys the background and the dialog. A dialog
// closes once: a further Close while it is closing does nothing. A dialog destroyed without
// closing (its scene goes) takes its background and its count with it.
//
// Usually opened through MyPopupOpener, which makes it from its template on the main canvas:
//   auto* opener = object->AddComponent<MyPopupOpener>();
//   opener->popupTemplate = MakeMyDialogTemplate();  // root: RectTransform, MyPopup, OpenCloseTween
//   opener->OpenPopup("text", [](MyPopup& closed) { ... });
// A template grows its dialog from zero scale with a TweenOnShowDelay on its OpenCloseTween, and
// carries a BackKeyEvent whose listener closes it when the back key should.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Sequence.h"
#include "engine/math/Color.h"

namespace canvas {
class Canvas;
}
namespace engine {
class AudioClip;
}

namespace app {

class MyPopup : public engine::Component {
 public:
  using OnDialogClosed = std::function<void(MyPopup&)>;

  static constexpr float BACKGROUND_FADE_IN_SECS = 0.4f;
  static constexpr float BACKGROUND_FADE_OUT_SECS = 0.2f;
  static constexpr float CLOSE_SECS = 0.5f;
  static constexpr const char* BACKGROUND_NAME = "PopupBackground";

  // ---- set in the scene ----
  engine::Color backgroundColor{10 / 255.0f, 10 / 255.0f, 10 / 255.0f, 0.6f};
  engine::Handle<canvas::Canvas> canvas;  // where the background goes; none: the main canvas
  std::shared_ptr<engine::AudioClip> openSound;
  std::shared_ptr<engine::AudioClip> closeSound;

  // ---- kept by the component ----
  std::string message;
  engine::Handle<engine::SceneObject> m_background;
  OnDialogClosed onDialogClosed;
  bool closeSilent = false;

  void Open(std::string text, OnDialogClosed onClosed);
  // Closes and calls the stored callback.
  void Close();
  // Closes and calls `onClosed` instead of the stored callback.
  void Close(OnDialogClosed onClosed);
  // Closes without the closing sound, with the stored callback.
  void CloseSilent();
  void PlaySound();
  bool IsClosing() const { return _closing; }

  std::string_view TypeName() const override { return "MyPopup"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void OnDestroy() override;

 private:
  void AddBackground();
  void PlayClosingAnimation();
  engine::Sequence FadeBackground(float toAlpha, float secs);
  engine::Sequence Closing(OnDialogClosed onClosed);

  bool _counted = false;  // counted in with DialogToolkitCollider
  bool _closing = false;
  engine::SequenceId _backgroundFade = 0;
};

}  // namespace app
