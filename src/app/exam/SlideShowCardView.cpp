/*
 * Takes one study card and its name label through loading, showing and unloading. Init hands the
 * data to the StudyCard and loads it without touching the label, and Play then shows the name, so
 * a caller can bring the picture in first and name it later. Unload releases the card and hides
 * the label for the next use of the view.
 */
#include "app/exam/SlideShowCardView.h"

#include "app/content/StudyCardInfo.h"
#include "app/settings/AppSettings.h"
#include "app/study/StudyCard.h"
#include "app/ui/MyLabel.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace app {

void SlideShowCardView::Awake() {
  // The search runs only for an empty handle, so a card or camera assigned beforehand is kept.
  if (!studyCard) studyCard = Owner().GetComponentInChildren<StudyCard>(true);
  if (!mCamera) mCamera = Owner().GetComponentInChildren<engine::Camera>(true);
  if (studyCard) studyCard->ApplyFullScreen();
}

engine::Camera* SlideShowCardView::GetCamera() const { return mCamera.Get(); }

void SlideShowCardView::Init(std::shared_ptr<StudyCardInfo> cardInfo, std::string resPath) {
  StudyCard* card = studyCard.Get();
  if (!card) return;
  // The old card is unloaded while info and resourcePath still describe it; only then are they
  // replaced.
  if (card->isLoaded) {
    engine::Log::Info("SlideShowCardView, screenCard.isLoaded");
    card->UnLoad();
  }
  card->info = std::move(cardInfo);
  card->resourcePath = std::move(resPath);
  card->Load();
}

void SlideShowCardView::Play() {
  StudyCard* card = studyCard.Get();
  if (!card) return;
  if (!card->isLoaded) {
    engine::Log::Info("SlideShowCardView.Play(), not initialized");
    card->Load();
  }
  // Without card info there is no name to show, and the label stays as it was.
  if (card->info) ShowInfoMessage(card->info->name(), true);
}

void SlideShowCardView::InitAndPlay(std::shared_ptr<StudyCardInfo> cardInfo, std::string resPath) {
  Init(std::move(cardInfo), std::move(resPath));
  Play();
}

void SlideShowCardView::ShowInfoMessage(std::string_view message, bool show) {
  MyLabel* label = infoLabel.Get();
  if (!label) return;
  // When hiding, the message is ignored and the label keeps its last text.
  if (show) label->SetText(AppSettings::CapitalLetters() ? engine::ToUpper(message) : std::string(message));
  label->ShowHide(show);
}

void SlideShowCardView::Unload() {
  if (StudyCard* card = studyCard.Get()) card->UnLoad();
  if (MyLabel* label = infoLabel.Get()) label->HideInstant();
}

}  // namespace app
