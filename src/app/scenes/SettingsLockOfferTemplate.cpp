/*
 * Builds the dialog that offers to lock the settings, as a recipe wrapped in an object template.
 * Each of its two buttons answers only when held; a tap merely recolours the hint that tells how
 * to answer. A completed hold plays the click, passes true (lock) or false (not now) to the offer
 * and closes the popup, while the back key closes it without passing an answer. The listeners
 * reach the popup, the offer and the hint through handles, which they test before use.
 */
#include "app/scenes/SettingsLockOfferTemplate.h"

#include <string>

#include "app/localization/LocalizeText.h"
#include "app/navigation/BackKeyEvent.h"
#include "app/scenes/CanvasDialogKit.h"
#include "app/scenes/MenuSceneKit.h"
#include "app/ui/HoldButton.h"
#include "app/ui/MyPopup.h"
#include "app/ui/RoundedRectSprite.h"
#include "app/ui/SettingsLockOffer.h"
#include "app/ui/TweenOnShowDelay.h"
#include "canvas/Canvas.h"
#include "canvas/CanvasImage.h"
#include "canvas/CanvasText.h"
#include "canvas/OpenCloseTween.h"
#include "canvas/RectTransform.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"

namespace app {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using K = CanvasDialogKit;

// Canvas units; narrow enough for the main canvas of a phone held upright.
struct LockOfferLayout {
  // The Y values are centres counted from the panel's foot, and the parts stack without overlap:
  // buttons 40 to 150, hint 175 to 235, text 245 to 575, title 585 to 675 of 700. Only 10 units
  // separate the text from the hint and from the title, so a taller text needs both moved.
  static constexpr Vector2 SIZE{940, 700};
  static constexpr float TITLE_Y = 630;
  static constexpr float TITLE_FONT = 56;
  static constexpr Vector2 TEXT{860, 330};  // up to six lines
  static constexpr float TEXT_Y = 410;
  static constexpr float TEXT_FONT = 38;
  static constexpr float HINT_Y = 205;
  static constexpr Vector2 HINT{860, 60};
  static constexpr float HINT_FONT = 34;
  static constexpr Vector2 BUTTON{390, 110};
  static constexpr float BUTTON_FONT = 42;
  static constexpr float BUTTONS_Y = 95;
  static constexpr float BUTTON_X = 215;  // from the middle
  static constexpr float HOLD_SECS = 2;
  static constexpr Color NOT_NOW{0.80f, 0.80f, 0.82f, 1};
  static constexpr Color HINT_SOFT{0.30f, 0.18f, 0.10f, 0.6f};  // the ink, lighter
  static constexpr Color HELD{0, 0, 0, 0.22f};  // grows across a button while it is held
  static constexpr int PANEL_RADIUS = 40;
  static constexpr int BUTTON_RADIUS = 28;
};

using L = LockOfferLayout;

// Gives the object a rounded background; slicing keeps the corners at their radius while the
// middle stretches to the object's size.
canvas::CanvasImage* Rounded(SceneObject* o, int radius, Color color) {
  auto* image = o->AddComponent<canvas::CanvasImage>();
  image->sprite = RoundedRectSprite(radius);
  image->type = canvas::CanvasImage::Type::Sliced;
  image->color = color;
  return image;
}

HoldButton* AddHoldButton(SceneObject* parent, std::string name, const char* key, Vector2 centre, Color face,
                          Color ink) {
  SceneObject* o = K::Box(parent, std::move(name), centre, L::BUTTON);
  Rounded(o, L::BUTTON_RADIUS, face);
  SceneObject* fill = o->CreateChild("Fill");
  // The fill lies over the button's face, so it must not be a touch target, or it could take the
  // press meant for the button.
  Rounded(fill, L::BUTTON_RADIUS, L::HELD)->raycastTarget = false;
  canvas::CanvasText* caption = K::Text(o, "Caption", L::BUTTON / 2, {L::BUTTON.x - 30, L::BUTTON.y}, L::BUTTON_FONT, ink,
                                        canvas::CanvasText::HorizontalAlign::Center);
  caption->wrap = false;  // one line, smaller when it must
  caption->shrinkToFit = true;
  caption->Owner().AddComponent<LocalizeText>()->key = key;
  auto* button = o->AddComponent<HoldButton>();
  button->holdSecs = L::HOLD_SECS;
  button->fill = &canvas::GetOrAddRect(*fill);
  return button;
}

void BuildLockOffer(SceneObject& root, const engine::Handle<SettingsLockOffer>& offer) {
  root.SetLayer(canvas::Canvas::LAYER);
  canvas::GetOrAddRect(root).sizeDelta = L::SIZE;
  Rounded(&root, L::PANEL_RADIUS, Color::White());  // takes the taps that miss a button
  auto* popup = root.AddComponent<MyPopup>();
  auto* grow = root.AddComponent<canvas::OpenCloseTween>();
  grow->introSecs = 0.3f;
  grow->exitSecs = 0.2f;
  auto* entry = root.AddComponent<TweenOnShowDelay>();
  entry->entryTween = grow;
  entry->zeroScaleOnShow = true;
  auto* sound = root.AddComponent<engine::AudioSource>();
  sound->clip = engine::Engine::Current().Resources().LoadAudio(MenuLook::CLICK_SOUND);

  // This helper holds the root by reference and is called only during the build; a listener must
  // not keep it.
  const auto text = [&root](const char* name, float y, Vector2 size, float font, Color color, const char* key) {
    canvas::CanvasText* t = K::Text(&root, name, {L::SIZE.x / 2, y}, size, font, color,
                                    canvas::CanvasText::HorizontalAlign::Center);
    t->shrinkToFit = true;
    if (key) t->Owner().AddComponent<LocalizeText>()->key = key;
    return t;
  };
  text("Title", L::TITLE_Y, {L::TEXT.x, 90}, L::TITLE_FONT, MenuLook::INK, "PARENTAL_GATE_TITLE");
  text("labelOffer", L::TEXT_Y, L::TEXT, L::TEXT_FONT, MenuLook::INK, "SETTINGS_LOCK_OFFER");
  // How to answer shows from the start, softly; a tap on a button makes it stand out.
  canvas::CanvasText* hint = text("labelHoldHint", L::HINT_Y, L::HINT, L::HINT_FONT, L::HINT_SOFT, "HINT_LONG_PRESS");

  const engine::Handle<MyPopup> popupHandle(popup);
  // A popup that is gone or already closing ignores the call, so a second hold during the 0.2
  // second exit cannot answer twice or change the first answer. The same test covers the plain
  // sound pointer, since the source sits on the popup's own object. If the offer itself is gone,
  // the dialog still closes.
  const auto answer = [popupHandle, offer, sound](bool lock) {
    if (!popupHandle || popupHandle->IsClosing()) return;
    sound->Play();
    if (offer) offer->Answer(lock);
    popupHandle->Close();
  };
  // A tap answers nothing: it points at how to answer.
  const engine::Handle<canvas::CanvasText> hintHandle(hint);
  // The new colour replaces the soft one for good: nothing here sets it back, and further taps
  // change nothing.
  const auto howTo = [hintHandle] {
    if (hintHandle) hintHandle->color = DialogLook::BUTTON;
  };
  // The centres fall at 470 - 215 = 255 and 470 + 215 = 685. With buttons 390 wide they span 60 to
  // 450 and 490 to 880, which leaves 40 between them and 60 at each edge.
  const float left = L::SIZE.x / 2 - L::BUTTON_X, right = L::SIZE.x / 2 + L::BUTTON_X;
  HoldButton* lock = AddHoldButton(&root, "buttonLock", "SETTINGS_LOCK_OFFER_LOCK", {left, L::BUTTONS_Y},
                                   DialogLook::BUTTON, Color::White());
  lock->onHeld.AddListener([answer] { answer(true); });
  lock->onTapped.AddListener(howTo);
  HoldButton* notNow = AddHoldButton(&root, "buttonNotNow", "SETTINGS_LOCK_OFFER_NOT_NOW", {right, L::BUTTONS_Y},
                                     L::NOT_NOW, MenuLook::INK);
  notNow->onHeld.AddListener([answer] { answer(false); });
  notNow->onTapped.AddListener(howTo);
  // Leaving this way skips the answer closure, so there is no click and the offer is told nothing.
  root.AddComponent<BackKeyEvent>()->backKeyEvent.AddListener([popupHandle] {
    if (popupHandle && !popupHandle->IsClosing()) popupHandle->Close();
  });
}

}  // namespace

// The recipe keeps a copy of the handle, so the template can outlive the offer; its buttons then
// only close the dialog.
engine::ObjectTemplate MakeSettingsLockOfferTemplate(engine::Handle<SettingsLockOffer> offer) {
  return engine::ObjectTemplate("settingsLockOffer", [offer](SceneObject& root) { BuildLockOffer(root, offer); });
}

}  // namespace app
