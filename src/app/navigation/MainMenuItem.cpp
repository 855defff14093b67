/*
 * Press and click messages start sequences that cooperate through the tile's fields. OnPress
 * records the press time that OnClick and SetLabelHint measure against, and isClicked stops
 * further tile animations once the study screen is chosen. Animations and the scene change both
 * wait in WhileAnimationPlays, so they follow one another instead of cutting in.
 */
#include "app/navigation/MainMenuItem.h"

#include "app/content/MyUtils.h"
#include "app/localization/MyLang.h"
#include "app/navigation/Levels.h"
#include "app/navigation/MenuCamera.h"
#include "app/settings/Params.h"
#include "app/study/MyDragCamera.h"
#include "app/ui/MyTweenAlpha.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "toolkit/Label.h"
#include "toolkit/UiSound.h"

namespace app {

namespace {
float Now() { return engine::Time::RealtimeSinceStartup(); }
}  // namespace

void MainMenuItem::Start() {
  UpdateCardSetInfo();
  // The callback captures this, so OnDestroy has to unsubscribe it.
  _listener.Subscribe([this] { UpdateCardSetInfo(); });
}

void MainMenuItem::OnDestroy() { _listener.Unsubscribe(); }

void MainMenuItem::LateUpdate() {
  if (updateCardSetInfo) UpdateCardSetInfo();
}

void MainMenuItem::UpdateCardSetInfo() {
  // A direct call also uses up a pending request, so LateUpdate does not reload a second time.
  updateCardSetInfo = false;
  cardSetInfo.LoadById(cardSetId);
  const std::string name = cardSetInfo.name();
  engine::Log::Info("UpdateCardSetInfo(" + cardSetId + "): " + name);
  if (nameLabel) nameLabel->SetText(name);
  const std::string& path = cardSetInfo.resourcePath;
  // For resourcePath "Pets" and language string "en" the clip is "Pets/en/Names/Pets".
  cardSetNameSound = GetEngine().Resources().LoadAudio(path + "/" + MyLang::CurrentLanguageStr() + "/Names/" + path);
}

void MainMenuItem::OnPress(bool pressed) {
  // Set before the Enabled check, so a release on a disabled tile still ends the hold that
  // SetLabelHint tests.
  isPressed = pressed;
  if (!Enabled()) return;
  StartSequence(PlayAnimation(!pressed));
  if (!pressed) return;
  clicktime = Now();
  if (labelHint) {
    std::string name = cardSetInfo.name();
    if (!name.empty()) StartSequence(SetLabelHint(std::move(name)));
  }
}

void MainMenuItem::OnClick() {
  if (!Enabled()) return;
  // Measured from the press: with the default 0.8, a click after 0.5 s opens the set and one after
  // 0.8 s or more does nothing.
  if (Now() - clicktime >= touchDeltaTime) return;
  isClicked = true;
  if (clickSound) toolkit::PlayUiSound(clickSound);
  StartSequence(LoadLevelNow());
}

engine::Sequence MainMenuItem::WhileAnimationPlays() {
  while (true) {
    // Looked up again each frame, so the wait also ends if the animation component goes away.
    const engine::Animation* animation = GetComponent<engine::Animation>();
    if (!animation || !animation->IsPlaying()) co_return;
    co_await engine::NextFrame();
  }
}

engine::Sequence MainMenuItem::PlayAnimation(bool forward) {
  co_await WhileAnimationPlays();
  // Checked after the wait, since the click can arrive while the previous animation is still
  // playing.
  if (isClicked) co_return;
  if (auto* animation = GetComponent<engine::Animation>()) MyUtils::PlayAnimation(animation, "", forward);
}

engine::Sequence MainMenuItem::LoadLevelNow() {
  Params::Put("CardSet", cardSetId);
  if (const auto* drag = GetComponent<MyDragCamera>()) StoreCameraPosX(drag->draggableCamera.Get());
  co_await WhileAnimationPlays();
  Levels::SelectLevel(Levels::StudyCards);
}

void MainMenuItem::FadeLabel(float fromAlpha, float toAlpha) {
  if (labelHint) MyTweenAlpha::Begin(&labelHint->Owner(), HINT_FADE_SECS, fromAlpha, toAlpha);
}

// Several of these sequences, from this tile and others, can be alive on the one label. The
// label's text decides who owns it: a sequence goes on only while its own name is shown.
engine::Sequence MainMenuItem::SetLabelHint(std::string str) {
  // Set before the early return, so a repeated press prolongs the running sequence: presses at 10
  // s and 12 s keep the name until 15.2 s, not 13.2 s.
  waitTime = Now() + HINT_SHOW_SECS;
  const auto shows = [this](const std::string& text) { return labelHint && labelHint->Text() == text; };
  if (shows(str)) co_return;  // an earlier press of this tile still shows it; its time was extended
  FadeLabel(1, 0);
  co_await engine::RealSeconds(HINT_FADE_SECS);
  // The label may have been destroyed during the fade.
  if (!labelHint) co_return;
  labelHint->SetText(str);
  FadeLabel(0, 1);
  bool isSoundPlayed = false;
  while (waitTime > Now() && shows(str)) {
    // By the time this is true OnClick already refuses the press, so a spoken name and an opened
    // set do not come from the same hold.
    if (!isSoundPlayed && isPressed && Now() - clicktime > touchDeltaTime) {
      MyUtils::PlaySound(cardSetNameSound);
      isSoundPlayed = true;
    }
    co_await engine::NextFrame();
  }
  if (!shows(str)) co_return;  // another tile took the label
  FadeLabel(1, 0);
  co_await engine::RealSeconds(HINT_FADE_SECS);
  // Another tile may have written its name during the fade, and the prompt must not overwrite it.
  if (!shows(str)) co_return;
  labelHint->SetText(MyLang::Get("SELECT_ALBUM"));
  FadeLabel(0, 1);
}

const engine::MessageTable* MainMenuItem::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&MainMenuItem::OnPress>("OnPress"),
      engine::Handler<&MainMenuItem::OnClick>("OnClick"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
