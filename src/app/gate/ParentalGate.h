#pragma once
// The parental gate: a dialog (a MyPopup on the same object) that asks for a few digits spelled
// out in words in the current language ("seven, two, five") and accepts only when they are
// tapped, or typed on a keyboard, in that order. A small child who cannot read the words cannot
// pass; one who taps at random is held off by fresh digits after every wrong answer and by
// ParentalGateLock.
//
// The outcome goes by name, without an argument, to `messageReceiver` and its ancestors
// (SendMessageUpwards): "ParentalGateAccept" when the right digits were entered (the dialog is
// already closing), "ParentalGateCancel" when its cancel control was used. A component to be
// guarded implements those handlers and opens the gate with OpenParentalGatePopup (or uses
// ParentalGateOpenURL, which does it for a link). The template's cancel control, and its back
// key, close the popup and call Cancel(); the gate does neither by itself.
//
// An answer is judged ANSWER_DELAY_SECS after its last digit was entered; digits entered
// meanwhile show but start no second judgement. Typed digits count like taps, in the order they
// were typed, each logged as "KeyPress: " and the digit.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Scene.h"

namespace canvas {
class Canvas;
class CanvasGroup;
class CanvasText;
}  // namespace canvas
namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace app {

class MyPopup;

class ParentalGate : public engine::Component {
 public:
  static constexpr float ANSWER_DELAY_SECS = 0.5f;
  static constexpr int MAX_DIGIT_COUNT = 10;  // the digits of a challenge never repeat

  // ---- set in the scene ----
  int digitCount = 2;  // 1 to 10
  engine::Handle<canvas::CanvasText> digitsToEnter;  // the challenge in words
  engine::Handle<canvas::CanvasText> digitsEntered;  // the digits tapped so far
  std::shared_ptr<engine::AudioClip> errorSound;
  engine::Handle<engine::ParticleSystem> particleSystem;  // optional
  engine::Handle<engine::SceneObject> messageReceiver;
  engine::Handle<canvas::CanvasText> feedbackText;  // optional: after a wrong answer, while locked
  engine::Handle<canvas::CanvasGroup> keypad;       // optional: dimmed while locked

  // ---- kept by the component ----
  std::vector<std::string> digits;  // the challenge, "0" to "9" each; "*" marks a cleared slot

  void OnDigitEntered(const std::string& digit);
  void Cancel();
  void Success();
  void Error();

  // The localized word of the digit in slot `idx` ("???" for anything but "0" to "9").
  std::string GetDigitName(int idx) const;
  static std::string DigitName(const std::string& digit);
  // Every word of the challenge joined by ", ".
  std::string GetDigitsNames() const;
  // The expected answer: the digits with no separator.
  std::string GetDigitsString() const;

  // The gate on screen that still takes an answer (open and not closing), if any.
  static ParentalGate* OpenOne();
  // True (and a log line) while a gate is open: an opener asked for another one then leaves it.
  static bool OneIsOpen();

  std::string_view TypeName() const override { return "ParentalGate"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void NewChallenge();
  void ShowLockState();
  MyPopup* Popup() const;
  bool _judging = false;
  bool _shownLocked = false;
};

// Opens a gate (or any popup) for an opener: the template's dialog is made on `canvas` (none: the
// main canvas) with `receiver` as the receiver of a gate's outcome, and opened without a message
// or a callback. Null when it could not be made, and while a gate is open: nothing opens over
// a gate, so one is open at a time and the one on screen stays the one to answer.
MyPopup* OpenParentalGatePopup(const engine::ObjectTemplate& gateTemplate, canvas::Canvas* canvas,
                               engine::SceneObject& receiver);

}  // namespace app
