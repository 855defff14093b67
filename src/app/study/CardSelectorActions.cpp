// The study screen's button handlers: exam, slide show, attribution, promotion and purchase help.
#include "app/ads/AdControl.h"
#include "app/ads/AppInfo.h"
#include "app/content/CardSetInfo.h"
#include "app/content/MyUtils.h"
#include "app/gate/OutboundLink.h"
#include "app/gate/ParentalGateOpenURL.h"
#include "app/localization/MyLang.h"
#include "app/navigation/Levels.h"
#include "app/settings/Params.h"
#include "app/study/CardSelector.h"
#include "app/study/StudyCard.h"
#include "app/ui/FullScreenRelativeMove.h"
#include "app/ui/MyButton.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "toolkit/Label.h"

namespace app {

namespace {
constexpr float EXAM_OFFER_SECS = 5;
constexpr float SLIDE_SHOW_OFFER_SECS = 3;
constexpr float COPYRIGHT_SHOW_SECS = 5;
constexpr float LONG_PRESS_HINT_SECS = 3;
constexpr float SLIDE_SHOW_LEAVE_DELAY_SECS = 0.2f;

// One credit in the current language: its line from the localized format, then its link.
void AppendCredit(std::string& text, const CopyrightInfo& credit, const char* formatKey) {
  text += credit.Format(MyLang::Get(formatKey));
  // A credit without a link takes no second line, so no empty line is left where the link would
  // stand.
  if (!credit.url.empty()) text += "\n" + credit.url;
  text += "\n";
}

// The picture's credit, the animal sound's credit when the card has one, and the hint that a
// long press opens the picture's link.
std::string AttributionText(const StudyCardInfo& card) {
  std::string text;
  AppendCredit(text, card.imageCopyright, "ATTRIBUTION_PICTURE");
  // The author alone decides whether the sound is credited; a sound record that holds only a link
  // is left out.
  if (!card.soundCopyright.author.empty()) AppendCredit(text, card.soundCopyright, "ATTRIBUTION_SOUND");
  return text + MyLang::Get("ATTRIBUTION_OPEN_URL");
}
}  // namespace

void CardSelector::PlayButtonExamSound() {
  // The question is spoken once for a card while it stays the last one asked about: offering the
  // exam again on it is silent, but returning after another card's question plays it again.
  if (lastCardSoundPlayed == selectedCard.Get()) return;
  lastCardSoundPlayed = selectedCard;
  MyUtils::PlaySound(engine::Engine::Current().Resources().LoadAudio("Common/" + MyLang::CurrentLanguageStr() +
                                                                     "/Sounds/examQuestion"));
}

void CardSelector::OnShowExamButton() {
  if (!_examAvailable || IsLeaving()) return;
  if (buttonExam) buttonExam->ShowButtonTimeout(EXAM_OFFER_SECS);
  // The two offers exclude each other: this handler hides the slide show's confirm button at once,
  // and OnSlideShowButtonClick does the same to the exam button.
  if (buttonSlideShowConfirm) buttonSlideShowConfirm->HideInstant();
  PlayButtonExamSound();
}

void CardSelector::OnButtonExamClick() {
  if (_examAvailable && !IsLeaving()) StartSequence(_ButtonExamClick());
}

engine::Sequence CardSelector::_ButtonExamClick() {
  buttonExamClicked = true;
  if (buttonExam) buttonExam->ShowHideButton(false);
  // The card keeps its place on screen while it animates away.
  if (StudyCard* card = selectedCard.Get()) {
    auto* mover = card->GetComponent<FullScreenRelativeMove>();
    if (!mover) mover = card->Owner().AddComponent<FullScreenRelativeMove>();
    // Taken before the hide clip starts, so the zero point is where the card stands now, not a
    // position the clip has already changed. A mover that the card already has is reused.
    mover->zeroPoint = card->GetTransform().LocalPosition();
  }
  co_await engine::NextFrame();
  // The handle is tested again after each wait, because the selection can change or empty while
  // the sequence is suspended; the raw pointer `card` is not used past the first wait. The level
  // changes even when no card is left to animate.
  if (selectedCard) selectedCard->PlayAnimation("StudyCardHide", true);
  while (selectedCard && selectedCard->IsAnimationPlaying()) co_await engine::NextFrame();
  Levels::SelectLevel(Levels::Exam);
}

void CardSelector::OnSlideShowButtonClick() {
  if (IsLeaving()) return;
  if (buttonExam) buttonExam->HideInstant();
  if (buttonSlideShowConfirm) buttonSlideShowConfirm->ShowButtonTimeout(SLIDE_SHOW_OFFER_SECS);
}

void CardSelector::OnButtonSlideShowStart() {
  if (!IsLeaving()) StartSequence(_ButtonSlideShowStart());
}

engine::Sequence CardSelector::_ButtonSlideShowStart() {
  buttonSlideShowClicked = true;
  if (buttonSlideShowConfirm) buttonSlideShowConfirm->ShowHideButton(false);
  if (buttonQuestion) buttonQuestion->ShowHideButton(false);
  if (buttonSlideShowSmall) buttonSlideShowSmall->ShowHideButton(false);
  co_await engine::Seconds(SLIDE_SHOW_LEAVE_DELAY_SECS);
  // This only raises a flag on the card and stops nothing by itself, which is why the sequence
  // still has to wait below.
  if (selectedCard) selectedCard->StopPlayAnimalSound();
  // The name sound and the animation finish first.
  while (selectedCard && selectedCard->IsPlaying()) co_await engine::NextFrame();
  // Stored before the level switch, while the card is still at hand. Without a card or its record
  // an empty string is stored instead.
  Params::Put("CurrentResName", selectedCard && selectedCard->info ? selectedCard->info->resName() : std::string());
  Levels::SelectLevel(Levels::SlideShow);
}

void CardSelector::OnShowCopyrightInfoClick() {
  if (!labelCopyrightInfo || !labelCopyrightInfo->background || !selectedCard || !selectedCard->info) return;
  auto* label = labelCopyrightInfo->background->GetComponentInChildren<toolkit::Label>(true);
  if (!label) return;
  // The text is built on each click from the card selected now, and set before the label is shown.
  label->SetText(AttributionText(*selectedCard->info));
  labelCopyrightInfo->ShowButtonTimeout(COPYRIGHT_SHOW_SECS);
}

void CardSelector::OnCopyrightInfoClick() {
  if (!selectedCard || !selectedCard->info) return;
  const std::string& url = selectedCard->info->imageCopyright.url;
  if (!url.empty()) OpenLink(url, "CardSelector.OnCopyrightInfoClick");
}

void CardSelector::OnButtonPurchaseClick() {
  if (!IsDemoSet() || !selectedCard || !selectedCard->info) return;
  AppInfo* app = AppInfo::Get(selectedCard->info->demoCardInfo.demoAppId);
  if (!app) return;
  if (app->isAppInstalled()) {
    app->StartAppIfInstalled();
    Levels::SelectLevel(Levels::MainMenu);
    return;
  }
  const AppInfo* full = AppInfo::CurrentAppInfo().fullVersionAppInfo;
  // Both outcomes open the same download address; the comparison only picks the event name. An app
  // without a full edition gives false, and so the advertisement's name.
  const bool ownFullEdition = full && full->bundleId() == app->bundleId();
  OpenLink(app->appDownloadURL(), ownFullEdition ? "CardSelector.OnButtonPurchaseClick" : "CardSelector.OnAdButton");
}

void CardSelector::OnHowToBuyInRussiaClick() {
  OpenLink(AppInfo::GetHowToBuyInRussiaURL(), "CardSelector.OnHowToBuyInRussiaClick");
}

void CardSelector::OnShowLongPressHintClick() {
  if (hintMessageLongClick) hintMessageLongClick->ShowButtonTimeout(LONG_PRESS_HINT_SECS);
}

void CardSelector::OnButtonCloseAdPressed() {
  // Without a current set nothing is disabled, but the screen is still left. The card's record is
  // optional and goes in as null when there is none.
  if (currentCardSetInfo)
    AdControl::DisableAdForCardset(*currentCardSetInfo, selectedCard && selectedCard->info ? selectedCard->info.get() : nullptr);
  Levels::SelectLevel(Levels::MainMenu);
}

// The link handlers here all pass through this method, so each link is opened with the parental
// gate object; `eventAction` tells which button it came from.
void CardSelector::OpenLink(const std::string& url, std::string_view eventAction) {
  OpenOutboundLink(parentalGateOpenURL.Get(), url, eventAction);
}

}  // namespace app
