/*
 * Draws a challenge of distinct digits, shows it as words and compares the entry with it. Taps and
 * typed digits both end in OnDigitEntered, which collects them in the digitsEntered text and, once
 * that is as long as the challenge, schedules Success or Error by name. Error wipes the entry and
 * draws again; Success closes the popup and tells the receiver. Wrong answers are counted in
 * ParentalGateLock, outside any one gate, so Update keeps asking it whether to show the countdown.
 */
#include "app/gate/ParentalGate.h"

#include <algorithm>

#include "app/content/MyUtils.h"
#include "app/gate/ParentalGateDigit.h"
#include "app/gate/ParentalGateLock.h"
#include "app/localization/MyLang.h"
#include "app/ui/MyPopup.h"
#include "app/ui/MyPopupOpener.h"
#include "canvas/CanvasGroup.h"
#include "canvas/CanvasText.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/particles/ParticleSystem.h"

namespace app {
namespace {

constexpr const char* DIGIT_KEYS[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
constexpr float LOCKED_KEYPAD_ALPHA = 0.35f;

void SetText(const engine::Handle<canvas::CanvasText>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace

MyPopup* OpenParentalGatePopup(const engine::ObjectTemplate& gateTemplate, canvas::Canvas* canvas,
                               engine::SceneObject& receiver) {
  if (ParentalGate::OneIsOpen()) return nullptr;
  MyPopup* popup = MyPopupOpener::Create(gateTemplate, canvas);
  if (!popup) return nullptr;
  // Set before Open, and only when the template carries a gate; an ordinary popup goes through
  // here without a receiver.
  if (auto* gate = popup->GetComponent<ParentalGate>()) gate->messageReceiver = &receiver;
  popup->Open("", nullptr);
  return popup;
}

void ParentalGate::Start() {
  // NewChallenge needs this range: with 11 slots no unused digit would be left for the last one
  // and its draw would never end.
  digitCount = std::clamp(digitCount, 1, MAX_DIGIT_COUNT);
  NewChallenge();
  ShowLockState();
}

void ParentalGate::NewChallenge() {
  // Every slot starts as "*", which no draw equals, so the search below meets only digits already
  // drawn for this challenge, not those of the last one. After a 7 in the first slot, another 7 is
  // rejected until, say, a 2 comes: "seven, two".
  digits.assign(static_cast<size_t>(digitCount), "*");
  SetText(digitsEntered, "");
  engine::Random& random = engine::Random::Current();
  for (std::string& slot : digits) {
    std::string drawn;
    do drawn = std::to_string(random.Range(0, 10));
    while (std::find(digits.begin(), digits.end(), drawn) != digits.end());
    slot = drawn;
  }
  SetText(digitsToEnter, GetDigitsNames());
  engine::Log::Info("* ParentalGate: digits " + GetDigitsString());
}

std::string ParentalGate::DigitName(const std::string& digit) {
  if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') return MyLang::Get(DIGIT_KEYS[digit[0] - '0']);
  return MyLang::Get("???");
}

std::string ParentalGate::GetDigitName(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(digits.size())) return DigitName({});
  return DigitName(digits[static_cast<size_t>(idx)]);
}

std::string ParentalGate::GetDigitsNames() const {
  std::string names;
  for (int i = 0; i < static_cast<int>(digits.size()); ++i) names += (i ? ", " : "") + GetDigitName(i);
  return names;
}

std::string ParentalGate::GetDigitsString() const {
  std::string answer;
  for (const std::string& d : digits) answer += d;
  return answer;
}

MyPopup* ParentalGate::Popup() const { return GetComponent<MyPopup>(); }

ParentalGate* ParentalGate::OpenOne() {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine) return nullptr;
  for (ParentalGate* gate : engine->FindObjectsOfType<ParentalGate>()) {
    const MyPopup* popup = gate->Popup();
    // A closing gate does not count, so a follow-up popup can open while the accepted gate is
    // still on its way out.
    if (!gate->Owner().DestroyRequested() && !(popup && popup->IsClosing())) return gate;
  }
  return nullptr;
}

bool ParentalGate::OneIsOpen() {
  if (!OpenOne()) return false;
  engine::Log::Info("* ParentalGate: open already");
  return true;
}

void ParentalGate::OnDigitEntered(const std::string& digit) {
  if (MyPopup* popup = Popup(); popup && popup->IsClosing()) return;  // answered or cancelled
  if (ParentalGateLock::IsLocked()) {
    ParentalGateLock::Touch();
    return;
  }
  if (!digitsEntered) return;
  digitsEntered->SetText(digitsEntered->text + digit);
  // Each digit is one byte, so equal sizes mean a complete entry: with 7 and 2 expected, "7" waits
  // and "72" is judged. The comparison is made at once; digits that arrive during the delay cannot
  // change its result.
  if (_judging || digitsEntered->text.size() != digits.size()) return;
  _judging = true;
  Invoke(digitsEntered->text == GetDigitsString() ? "Success" : "Error", ANSWER_DELAY_SECS);
}

void ParentalGate::Error() {
  _judging = false;
  SetText(digitsEntered, "");
  if (particleSystem) particleSystem->Play();
  MyUtils::PlayClip(errorSound, false);
  ParentalGateLock::RecordWrongAnswer();
  SetText(feedbackText, MyLang::Get("PARENTAL_GATE_WRONG"));
  NewChallenge();
  // Comes after the wrong answer is recorded and its text set: if that answer began a lock, the
  // countdown replaces the text.
  ShowLockState();
}

void ParentalGate::Success() {
  _judging = false;
  MyPopup* popup = Popup();
  if (popup && popup->IsClosing()) return;  // cancelled while the answer was judged
  ParentalGateLock::RecordRightAnswer();
  // Closes before it sends: a receiver that opens another gate from its handler would otherwise be
  // refused by OneIsOpen.
  if (popup) popup->Close();
  if (messageReceiver) messageReceiver->SendMessageUpwards("ParentalGateAccept");
}

void ParentalGate::Cancel() {
  if (messageReceiver) messageReceiver->SendMessageUpwards("ParentalGateCancel");
}

void ParentalGate::ShowLockState() {
  const bool locked = ParentalGateLock::IsLocked();
  if (locked) {
    SetText(feedbackText, engine::Format(MyLang::Get("PARENTAL_GATE_LOCKED"), {std::to_string(ParentalGateLock::SecondsLeft())}));
  } else if (_shownLocked) {
    SetText(feedbackText, "");
  }
  if (keypad) keypad->alpha = locked ? LOCKED_KEYPAD_ALPHA : 1;
  _shownLocked = locked;
}

void ParentalGate::Update() {
  // Typed digits answer like taps, in the order they were typed.
  for (const char c : engine::Input::Current().InputString()) {
    if (c < '0' || c > '9') continue;
    const std::string digit(1, c);
    engine::Log::Info("KeyPress: " + digit);
    for (ParentalGateDigit* button : Owner().GetComponentsInChildren<ParentalGateDigit>())
      if (button->digit == digit) button->PlayPressAnimation();
    OnDigitEntered(digit);
  }
  // _shownLocked gives one more pass after the lock has run out, which clears the countdown and
  // restores the keypad.
  if (_shownLocked || ParentalGateLock::IsLocked()) ShowLockState();
}

const engine::MessageTable* ParentalGate::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&ParentalGate::Success>("Success"),
      engine::Handler<&ParentalGate::Error>("Error"),
      engine::Handler<&ParentalGate::Cancel>("Cancel"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
