/*
 * Builds the parental gate dialog and keeps it fitted to its canvas. BuildGate creates the
 * objects, gives the gate its texts, keypad and sounds, and hands the movable parts to GateLayout,
 * which places them at its start and again after a change of canvas size. Key taps reach the gate
 * through one ParentalGateDigit per key. The close control and the back key share one cancel
 * action, which closes the popup before it tells the gate. All positions are in unshrunk dialog
 * units; the scale of the root alone makes the dialog smaller.
 */
#include "app/scenes/ParentalGateTemplate.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "app/gate/ParentalGate.h"
#include "app/gate/ParentalGateDigit.h"
#include "app/localization/LocalizeText.h"
#include "app/navigation/BackKeyEvent.h"
#include "app/ui/MyPopup.h"
#include "app/ui/MyTweenButton.h"
#include "app/ui/RoundedRectSprite.h"
#include "app/ui/TweenOnShowDelay.h"
#include "canvas/Canvas.h"
#include "canvas/CanvasGroup.h"
#include "canvas/CanvasImage.h"
#include "canvas/CanvasText.h"
#include "canvas/OpenCloseTween.h"
#include "canvas/RectTransform.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"

namespace app {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// ---- layout, in canvas units ----
struct GateLook {
  static constexpr int DIGIT_COUNT = 3;  // one in a thousand for a random answer
  static constexpr float CANVAS_MARGIN = 36;  // the least room around the dialog
  static constexpr int PANEL_RADIUS = 40;
  static constexpr int KEY_RADIUS = 28;
  static constexpr float CLOSE_SIZE = 112;
  // The disc's radius is 56, so its rim stays 78 - 56 = 22 units inside the panel's top and right
  // edges.
  static constexpr float CLOSE_INSET = 78;  // the close control's centre from the top right corner
  static constexpr float SHADOW_DROP = 14;
  static constexpr float KEY_PRESSED_SCALE = 0.9f;

  static constexpr float TITLE_FONT = 64;
  static constexpr float INSTRUCTION_FONT = 40;
  static constexpr float WORDS_FONT = 64;
  static constexpr float FEEDBACK_FONT = 38;
  static constexpr float ENTERED_FONT = 88;
  static constexpr float KEY_FONT = 84;

  static constexpr Color PANEL = Color::Rgb8(251, 251, 253);
  static constexpr Color SHADOW = Color::Rgb8(0, 0, 0, 60);
  static constexpr Color TITLE = Color::Rgb8(35, 45, 70);
  static constexpr Color INSTRUCTION = Color::Rgb8(88, 98, 120);
  static constexpr Color WORDS = Color::Rgb8(28, 88, 196);
  static constexpr Color FEEDBACK = Color::Rgb8(196, 56, 46);
  static constexpr Color ENTRY_BOX = Color::Rgb8(234, 237, 244);
  static constexpr Color KEY = Color::Rgb8(222, 233, 251);
  static constexpr Color KEY_TEXT = Color::Rgb8(28, 70, 160);
  static constexpr Color CLOSE = Color::Rgb8(224, 82, 79);

  static constexpr const char* OPEN_SOUND = "Common/Sounds/pop";
  static constexpr const char* KEY_SOUND = "Common/Sounds/click";
  static constexpr const char* ERROR_SOUND = "Common/Sounds/wrong";
};

// Where the parts go in one arrangement; centres from the dialog's lower-left corner.
struct Arrangement {
  Vector2 size;
  float textWidth;
  // In the stacked arrangement the close control begins at x = 1040 - 78 - 56 = 906. A title 660
  // wide around 520 ends at 850, whereas the 900 of the other texts would reach 970 and run under
  // it.
  float titleWidth;  // clear of the close control
  Vector2 title, instruction, words, feedback, entry;
  Vector2 entrySize;
  // The keypad's extent follows from keySize and keyGap, so a change to either needs a check
  // against the neighbours. Side by side it is 3 * 190 + 2 * 24 = 618 wide and ends at x = 1438,
  // short of the close control at 1466.
  Vector2 keypadOrigin;  // lower-left corner of the keypad
  Vector2 keySize;
  float keyGap;
};

// Texts beside the keypad: for wide canvases.
constexpr Arrangement SIDE_BY_SIDE{{1600, 860}, 680,        680,        {410, 775}, {410, 655},
                                   {410, 505},  {410, 372}, {410, 200}, {460, 150}, {820, 60},
                                   {190, 150},  24};
// Texts above the keypad: for tall canvases.
constexpr Arrangement STACKED{{1040, 1480}, 900,         660,         {520, 1385}, {520, 1265},
                              {520, 1115},  {520, 980},  {520, 845},  {460, 140},  {87, 60},
                              {270, 150},   28};

// The keypad's cell of a digit: 1 2 3 / 4 5 6 / 7 8 9 / 0 in the middle of the last row.
Vector2 KeyCell(int digit) {
  // Rows count up from the bottom. Zero needs its own case because the formula would give it
  // column -1; for 5 the formula gives column 4 % 3 = 1 and row 3 - 4 / 3 = 2.
  if (digit == 0) return {1, 0};
  return {static_cast<float>((digit - 1) % 3), static_cast<float>(3 - (digit - 1) / 3)};
}

// Anchors the object to its parent's lower-left corner with the pivot in its middle, so that
// `centre` is measured from that corner. This replaces the anchors of an object that was stretched
// to its parent.
void Place(SceneObject* o, Vector2 centre, Vector2 size) {
  canvas::RectTransform& rt = canvas::GetOrAddRect(*o);
  rt.anchorMin = rt.anchorMax = {0, 0};
  rt.pivot = {0.5f, 0.5f};
  rt.anchoredPosition = centre;
  rt.sizeDelta = size;
}

// Arranges the gate for the shape of its canvas: the arrangement that needs the least shrinking,
// shrunk (never grown) to fit with a margin. Again whenever the canvas changes size.
class GateLayout : public engine::Component {
 public:
  // Arrange dereferences these handles and the keys without a check, so all of them must be set
  // before Start runs.
  engine::Handle<SceneObject> title, instruction, words, feedback, entry, keypad, close, shadow;
  // Indexed by the digit itself, not by the place on the keypad.
  std::array<engine::Handle<SceneObject>, 10> keys;

  std::string_view TypeName() const override { return "GateLayout"; }

 protected:
  void Start() override { Arrange(); }
  void LateUpdate() override {
    // Arrange records the size it worked for, so this runs it once per change and not in each
    // frame.
    if (CanvasSize() != _arrangedFor) Arrange();
  }

 private:
  Vector2 CanvasSize() const {
    const auto* canvas = Owner().GetComponentInParent<canvas::Canvas>();
    // The fallback without a canvas above is a fixed size, which gives the side-by-side
    // arrangement at full scale.
    return canvas ? canvas->SizeUnits() : Vector2{1920, 1080};
  }
  static float Fit(const Arrangement& a, Vector2 room) {
    // The largest scale, up to 1, that leaves the margin on both sides. On a 1080 x 1920 canvas
    // the stacked form gets 1008 / 1040 = 0.97 and the side-by-side form 1008 / 1600 = 0.63, so
    // the stacked one is chosen.
    return std::min({1.0f, (room.x - 2 * GateLook::CANVAS_MARGIN) / a.size.x, (room.y - 2 * GateLook::CANVAS_MARGIN) / a.size.y});
  }
  void Arrange() {
    _arrangedFor = CanvasSize();
    // A tie, as when both fit at full size, goes to the side-by-side arrangement.
    const bool stacked = Fit(STACKED, _arrangedFor) > Fit(SIDE_BY_SIDE, _arrangedFor);
    const Arrangement& a = stacked ? STACKED : SIDE_BY_SIDE;
    // A canvas no larger than its margins would give a zero or negative scale; the floor keeps it
    // positive.
    const float scale = std::max(Fit(a, _arrangedFor), 0.1f);
    canvas::GetOrAddRect(Owner()).sizeDelta = a.size;
    if (auto* tween = GetComponent<canvas::OpenCloseTween>()) {
      // The tween opens to this scale, so the fit is set here and not just on the transform. A
      // dialog that is already open and at rest gets it at once; one that is closed or moving is
      // left to the tween, which would otherwise be disturbed halfway.
      tween->openedScale = {scale, scale, 1};
      if (tween->IsOpened() && !tween->IsPlaying()) GetTransform().SetLocalScale(tween->openedScale);
    }
    // Room for two lines of each text below the title.
    Place(title.Get(), a.title, {a.titleWidth, 100});
    Place(instruction.Get(), a.instruction, {a.textWidth, 110});
    Place(words.Get(), a.words, {a.textWidth, 170});
    Place(feedback.Get(), a.feedback, {a.textWidth, 100});
    Place(entry.Get(), a.entry, a.entrySize);
    Place(close.Get(), a.size - Vector2{GateLook::CLOSE_INSET, GateLook::CLOSE_INSET}, {GateLook::CLOSE_SIZE, GateLook::CLOSE_SIZE});
    // Eight units larger than the panel and 14 lower, so the shadow shows 4 units at the sides and
    // 18 below, and stays hidden behind the top edge.
    Place(shadow.Get(), a.size / 2 - Vector2{0, GateLook::SHADOW_DROP}, a.size + Vector2{8, 8});
    const Vector2 step = a.keySize + Vector2{a.keyGap, a.keyGap};
    // Three keys and two gaps across, four keys and three gaps up. Half of that is added to the
    // origin because Place takes a centre.
    Place(keypad.Get(), a.keypadOrigin + Vector2{step.x * 3 - a.keyGap, step.y * 4 - a.keyGap} / 2,
          {step.x * 3 - a.keyGap, step.y * 4 - a.keyGap});
    for (int digit = 0; digit < 10; ++digit) {
      const Vector2 cell = KeyCell(digit);
      // Measured from the keypad's own corner. Side by side a step is 214 x 174, so the 5 in cell
      // (1, 2) lands at (309, 423), the middle of the 618 wide keypad.
      Place(keys[static_cast<size_t>(digit)].Get(), {step.x * cell.x + a.keySize.x / 2, step.y * cell.y + a.keySize.y / 2},
            a.keySize);
    }
  }
  // Matches no real canvas size, so the first comparison always asks for an arrangement.
  Vector2 _arrangedFor{-1, -1};
};

// Each part of the dialog is created through here, so that it carries the canvas layer and has a
// rect before it is placed or stretched.
SceneObject* Child(SceneObject* parent, std::string name) {
  SceneObject* o = parent->CreateChild(std::move(name));
  o->SetLayer(canvas::Canvas::LAYER);
  canvas::GetOrAddRect(*o);
  return o;
}

// Sliced drawing keeps the corners at their radius while the middle stretches, which lets the keys
// and the wider entry box share one sprite.
canvas::CanvasImage* Rounded(SceneObject* o, const std::shared_ptr<canvas::Sprite>& sprite, Color color) {
  auto* image = o->AddComponent<canvas::CanvasImage>();
  image->sprite = sprite;
  image->type = canvas::CanvasImage::Type::Sliced;
  image->color = color;
  return image;
}

// An empty key adds no LocalizeText, which would otherwise compete with code that sets the text
// itself, as for the digits.
canvas::CanvasText* Text(SceneObject* o, float fontSize, Color color, std::string key = {}) {
  auto* text = o->AddComponent<canvas::CanvasText>();
  text->fontSize = fontSize;
  text->color = color;
  if (!key.empty()) o->AddComponent<LocalizeText>()->key = std::move(key);
  return text;
}

// A button that dips while pressed: a MyTweenButton over its own press tween.
MyTweenButton* PressButton(SceneObject* o, const std::shared_ptr<engine::AudioClip>& sound) {
  auto* press = o->AddComponent<canvas::OpenCloseTween>();
  // Closed is the state at rest, at full size, and opened is the pressed state at 0.9.
  press->closedScale = {1, 1, 1};
  press->openedScale = {GateLook::KEY_PRESSED_SCALE, GateLook::KEY_PRESSED_SCALE, 1};
  press->introSecs = 0.06f;
  press->exitSecs = 0.1f;
  press->introEase = canvas::Ease::OutQuad;
  press->exitEase = canvas::Ease::OutQuad;
  auto* button = o->AddComponent<MyTweenButton>();
  button->clickSound = sound;
  button->nextPressDelay = 0.05f;
  return button;
}

// The close control: a red disc with a white cross.
void BuildClose(SceneObject* close, const std::shared_ptr<canvas::Sprite>& disc) {
  Rounded(close, disc, GateLook::CLOSE);
  for (float degrees : {45.0f, -45.0f}) {
    SceneObject* bar = Child(close, "Bar");
    // Place puts the pivot in the bar's middle, so the two turns of 45 degrees cross at the centre
    // of the disc.
    Place(bar, Vector2{GateLook::CLOSE_SIZE, GateLook::CLOSE_SIZE} / 2, {GateLook::CLOSE_SIZE * 0.56f, 13});
    bar->GetTransform().SetLocalEulerAngles({0, 0, degrees});
    // Taps on the cross go through to the disc, which belongs to the button.
    Rounded(bar, RoundedRectSprite(6), Color::White())->raycastTarget = false;
  }
}

void BuildGate(SceneObject& root) {
  engine::ResourceStore& resources = engine::Engine::Current().Resources();
  const auto keySound = resources.LoadAudio(GateLook::KEY_SOUND);
  const auto panelSprite = RoundedRectSprite(GateLook::PANEL_RADIUS);
  const auto keySprite = RoundedRectSprite(GateLook::KEY_RADIUS);

  root.SetLayer(canvas::Canvas::LAYER);
  // A starting size until GateLayout makes its first arrangement.
  canvas::GetOrAddRect(root).sizeDelta = SIDE_BY_SIDE.size;
  auto* layout = root.AddComponent<GateLayout>();
  auto* popup = root.AddComponent<MyPopup>();
  popup->openSound = resources.LoadAudio(GateLook::OPEN_SOUND);
  auto* gate = root.AddComponent<ParentalGate>();
  gate->digitCount = GateLook::DIGIT_COUNT;
  gate->errorSound = resources.LoadAudio(GateLook::ERROR_SOUND);
  // GateLayout looks this tween up on the root and sets its openedScale, so the dialog grows to
  // the fitted size and not beyond it. A second OpenCloseTween on the root would make that lookup
  // ambiguous.
  auto* grow = root.AddComponent<canvas::OpenCloseTween>();
  grow->introSecs = 0.3f;
  grow->exitSecs = 0.2f;
  auto* entry = root.AddComponent<TweenOnShowDelay>();
  entry->entryTween = grow;
  entry->zeroScaleOnShow = true;

  // Created before the panel so that it lies behind it.
  SceneObject* shadow = Child(&root, "Shadow");
  Rounded(shadow, RoundedRectSprite(GateLook::PANEL_RADIUS + 4), GateLook::SHADOW);
  SceneObject* panel = Child(&root, "Panel");
  canvas::GetOrAddRect(*panel).StretchToParent();
  Rounded(panel, panelSprite, GateLook::PANEL);  // takes the taps that miss a control

  SceneObject* title = Child(&root, "Title");
  Text(title, GateLook::TITLE_FONT, GateLook::TITLE, "PARENTAL_GATE_TITLE");
  SceneObject* instruction = Child(&root, "Instruction");
  Text(instruction, GateLook::INSTRUCTION_FONT, GateLook::INSTRUCTION, "PARENTAL_GATE_PROMPT");
  SceneObject* words = Child(&root, "digitsToEnter");
  gate->digitsToEnter = Text(words, GateLook::WORDS_FONT, GateLook::WORDS);
  SceneObject* feedback = Child(&root, "Feedback");
  gate->feedbackText = Text(feedback, GateLook::FEEDBACK_FONT, GateLook::FEEDBACK);
  SceneObject* entryBox = Child(&root, "EntryBox");
  Rounded(entryBox, keySprite, GateLook::ENTRY_BOX)->raycastTarget = false;
  SceneObject* entered = Child(entryBox, "digitsEntered");
  canvas::GetOrAddRect(*entered).StretchToParent();
  gate->digitsEntered = Text(entered, GateLook::ENTERED_FONT, GateLook::TITLE);

  SceneObject* keypad = Child(&root, "Keypad");
  // The group covers the ten keys alone, so a change the gate makes to it leaves the close control
  // usable.
  gate->keypad = keypad->AddComponent<canvas::CanvasGroup>();
  for (int digit = 0; digit < 10; ++digit) {
    SceneObject* key = Child(keypad, "digit" + std::to_string(digit));
    Rounded(key, keySprite, GateLook::KEY);
    auto* button = PressButton(key, keySound);
    auto* answer = key->AddComponent<ParentalGateDigit>();
    answer->digit = std::to_string(digit);
    answer->parentalGate = gate;
    const engine::Handle<ParentalGateDigit> handle(answer);
    button->clickEvent().AddListener([handle] {
      if (handle) handle->OnButtonPressed();
    });
    SceneObject* number = Child(key, "Number");
    canvas::GetOrAddRect(*number).StretchToParent();
    answer->numberText = Text(number, GateLook::KEY_FONT, GateLook::KEY_TEXT);
    layout->keys[static_cast<size_t>(digit)] = key;
  }

  SceneObject* close = Child(&root, "buttonCancel");
  // A corner radius of half the control's size, 56 of 112, turns the rounded rectangle into a
  // disc.
  BuildClose(close, RoundedRectSprite(static_cast<int>(GateLook::CLOSE_SIZE / 2)));
  MyTweenButton* closeButton = PressButton(close, keySound);
  // The close control and the back key: the popup closes and the opener hears of the cancel.
  const engine::Handle<MyPopup> popupHandle(popup);
  const engine::Handle<ParentalGate> gateHandle(gate);
  auto cancel = [popupHandle, gateHandle] {
    // A second tap, or the back key during the closing animation, stops here, so one opening is
    // not cancelled twice.
    if (!popupHandle || popupHandle->IsClosing()) return;
    popupHandle->Close();
    // Tested after Close, since the gate lives on the same object as the popup and may be gone by
    // then.
    if (gateHandle) gateHandle->Cancel();
  };
  closeButton->clickEvent().AddListener(cancel);
  root.AddComponent<BackKeyEvent>()->backKeyEvent.Add(cancel);

  layout->title = title;
  layout->instruction = instruction;
  layout->words = words;
  layout->feedback = feedback;
  layout->entry = entryBox;
  layout->keypad = keypad;
  layout->close = close;
  layout->shadow = shadow;
}

}  // namespace

// Nothing is built or loaded here: BuildGate does both when the template is instantiated.
engine::ObjectTemplate MakeParentalGateTemplate() { return engine::ObjectTemplate("ParentalGate", BuildGate); }

}  // namespace app
