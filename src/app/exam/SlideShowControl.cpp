/*
 * Plays a card set by swapping two card views in a coroutine. Start builds the card list, opens
 * view 1 on the starting card and launches _PlaySlideShow, which loops: LoadCardsAndAssignCameras
 * fills the hidden view, the transition or a cut brings it in, the old view is unloaded and the
 * new card sounds. Taps reach the loop only through _clicked, which OnCardClicked sets and the
 * loop polls between frames. ExitLevel may come from Start, the loop or a message.
 */
#include "app/exam/SlideShowControl.h"

#include "app/content/CardSetInfo.h"
#include "app/content/MyUtils.h"
#include "app/content/StudyCardInfo.h"
#include "app/exam/SlideShowCardView.h"
#include "app/navigation/Levels.h"
#include "app/settings/Params.h"
#include "app/study/StudyCard.h"
#include "app/ui/MyButton.h"
#include "canvas/CameraTransition.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/ResourceStore.h"

namespace app {

// Defined here because the header only forward-declares CardSetInfo, and destroying the unique_ptr
// needs the complete type.
SlideShowControl::SlideShowControl() = default;
SlideShowControl::~SlideShowControl() = default;

const std::string& SlideShowControl::ResourcePath() const {
  // Static, so the returned reference stays valid when no set is loaded.
  static const std::string none;
  return currentCardSetInfo ? currentCardSetInfo->resourcePath : none;
}

void SlideShowControl::Start() {
  if (buttonBack) buttonBack->messageTarget = &Owner();
  transAssistant = GetComponent<canvas::CameraTransition>();
  FillSlideShowCardInfoList();
  // Past this check the list has at least one card, which the indexing below and the modulo in
  // _PlaySlideShow rely on.
  if (slideShowCardInfos.empty() || !cardView1 || !cardView2) {
    engine::Log::Error("SlideShowControl: no card to show in " + cardSetId);
    ExitLevel();
    return;
  }
  const std::string startName = Params::Get<std::string>("CurrentResName");
  // Index 0 stands when the named card is not in the list, for example because the language filter
  // dropped it.
  startCardInfoIndex = 0;
  for (size_t i = 0; i < slideShowCardInfos.size(); ++i)
    if (slideShowCardInfos[i]->resName() == startName) {
      startCardInfoIndex = static_cast<int>(i);
      break;
    }
  const auto& first = slideShowCardInfos[static_cast<size_t>(startCardInfoIndex)];
  engine::Log::Info("SlideShow(" + cardSetId + ") opens on " + first->resName());
  cardView1->InitAndPlay(first, ResourcePath());
  // View 1 draws on top; view 2 is drawn only while a transition brings it in.
  if (engine::Camera* camera = cardView1->GetCamera()) camera->depth = 2;
  if (engine::Camera* camera = cardView2->GetCamera()) {
    camera->depth = 1;
    camera->SetEnabled(false);
  }
  MyUtils::IsScreenResolutionChanged(savedScreenResolution);
  PlaySlideShow();
}

void SlideShowControl::FillSlideShowCardInfoList() {
  cardSetId = Params::Get<std::string>("CardSet");
  currentCardSetInfo = std::make_unique<CardSetInfo>(cardSetId);
  slideShowCardInfos.clear();
  for (const auto& card : currentCardSetInfo->Cards())
    if (card && card->IsCardAvailableForCurrentLanguage()) slideShowCardInfos.push_back(card);
  // Shuffling comes before Start searches for the opening card, so startCardInfoIndex refers to
  // the shuffled order.
  if (GetEngine().Prefs().GetInt("RandomCardOrder", 0) > 0) MyUtils::Shuffle(slideShowCardInfos);
}

void SlideShowControl::LoadCardsAndAssignCameras() {
  // A must be the view now on screen. The first call gives A = view 1, which Start has opened, and
  // B = view 2; the flip below makes the second call give A = view 2 and B = view 1.
  cardViewA = cam1_is_camA ? cardView1 : cardView2;
  cardViewB = cam1_is_camA ? cardView2 : cardView1;
  cam1_is_camA = !cam1_is_camA;
  const auto& card = slideShowCardInfos[static_cast<size_t>(currentCardInfoIndex)];
  engine::Log::Info("SlideShow: " + card->resName());
  // Its name shows once the picture has come in (PlaySlideShow): two names blended over each
  // other would read as neither.
  cardViewB->Init(card, ResourcePath());
  if (transAssistant) {
    transAssistant->fromCamera = cardViewA->GetCamera();
    transAssistant->toCamera = cardViewB->GetCamera();
  }
}

void SlideShowControl::PlaySlideShow() { StartSequence(_PlaySlideShow()); }

engine::Sequence SlideShowControl::_PlaySlideShow() {
  GetEngine().Resources().UnloadUnusedAssets();
  co_await engine::NextFrame();
  int count = 0;
  currentCardInfoIndex = startCardInfoIndex;
  const int cards = static_cast<int>(slideShowCardInfos.size());
  while (true) {
    // Steps before showing, since Start already shows the starting card. With 4 cards and start
    // index 2 the order is 3, 0, 1, 2.
    currentCardInfoIndex = (currentCardInfoIndex + 1) % cards;
    LoadCardsAndAssignCameras();
    co_await engine::NextFrame();  // the picture loads in a still frame; the blend's frames only draw
    if (canvas::CameraTransition* transition = transAssistant.Get()) {
      transition->Play();
      while (transAssistant && transAssistant->IsRunning()) co_await engine::NextFrame();
    } else {
      // No transition in the scene: a cut.
      if (engine::Camera* from = cardViewA->GetCamera()) from->SetEnabled(false);
      if (engine::Camera* to = cardViewB->GetCamera()) to->SetEnabled(true);
    }
    // A is emptied only now because the blend still draws it; on the next round it becomes B and
    // is filled again.
    if (cardViewA) cardViewA->Unload();
    if (cardViewB) cardViewB->Play();
    co_await engine::NextFrame();

    // Forgets taps made during the blend. One made during delayBefore skips both the sound and the
    // pause after it.
    _clicked = false;
    co_await engine::Seconds(delayBefore);
    StudyCard* card = cardViewB ? cardViewB->studyCard.Get() : nullptr;
    if (!_clicked && card) {
      card->PlayNameSound(true, true);
      while (cardViewB && cardViewB->studyCard && cardViewB->studyCard->IsPlaying()) {
        if (_clicked) {
          cardViewB->studyCard->StopPlayAnimalSound();
          break;
        }
        co_await engine::NextFrame();
      }
    }
    if (!_clicked) co_await engine::Seconds(delayAfter);

    // The starting card closes a pass: 4 cards with repeatCount 3 end after 12 cards. With
    // repeatCount 0 the test stops before count is touched.
    if (currentCardInfoIndex == startCardInfoIndex && repeatCount >= 1 && ++count >= repeatCount) {
      ExitLevel();
      co_return;
    }
  }
}

void SlideShowControl::LateUpdate() {
  // The cards follow a change of the screen at once (a window resized, a tablet turned).
  if (!MyUtils::IsScreenResolutionChanged(savedScreenResolution)) return;
  for (const auto* view : {&cardView1, &cardView2})
    if (*view && (*view)->studyCard) (*view)->studyCard->ApplyFullScreen();
}

void SlideShowControl::OnCardClicked() { _clicked = true; }

void SlideShowControl::ExitLevel() {
  // Only the first call acts, so a back press while the show is already ending does not select the
  // level twice.
  if (_leaving) return;
  _leaving = true;
  if (cardViewA) cardViewA->Unload();
  Levels::SelectLevel(Levels::MainMenu);
}

const engine::MessageTable* SlideShowControl::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&SlideShowControl::OnCardClicked>("OnCardClicked"),
      engine::Handler<&SlideShowControl::ExitLevel>("ExitLevel"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
