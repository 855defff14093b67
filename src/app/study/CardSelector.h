#pragma once
// Runs the study screen: reads the chosen card set from the scene parameter "CardSet", builds one
// study card per card of the set in a row of one-screen cells (the children of `uiGrid`), and
// lets the child move through the row by swiping (the drag camera on the same object), by the
// previous and next buttons, or by flicking. The centred card is the selected card: its name
// shows under it and, once it has come to rest, it plays by itself. Only a small window of card
// pictures around the centre stays loaded, one load per frame in the direction of travel.
// A set that is not a demo set ends with its title card, which offers the exam.
//
// The screen's button handlers (exam, slide show, attribution, promotion) are in
// CardSelectorActions.cpp.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace toolkit {
class Grid;
}

namespace app {

class CardSetInfo;
class MyButton;
class MyDraggableCamera;
class MyLabel;
class ParentalGateOpenURL;
class StudyCard;
class StudyCardInfo;

class CardSelector : public engine::Component {
 public:
  enum class SelectionEffect { None = 0, Spring = 1, SpringSpeedLimited = 2, SpringSpeedIncreased = 3,
                               SpringSpeedIncreasedFromZero = 4 };

  static constexpr int IDLE_FRAME_COUNT = 0;

  CardSelector();
  ~CardSelector() override;

  // ---- set in the scene ----
  int cachedForwardCardNumber = 2;
  int cachedBackwardCardNumber = 2;
  engine::Handle<toolkit::Grid> uiGrid;
  engine::ObjectTemplate studyCardTemplate;
  float selectNextMomentum = 50;
  SelectionEffect selectNextEffect = SelectionEffect::SpringSpeedLimited;
  float increaseSpeedTimeSecs = 1.0f;
  engine::Handle<MyButton> buttonNext, buttonPrev, buttonExam, buttonSlideShowSmall, buttonSlideShowConfirm,
      buttonQuestion, buttonCloseAd, buttonPurchase;
  engine::Handle<MyButton> buttonCopyright, labelCopyrightInfo, hintMessageLongClick;
  engine::Handle<engine::SceneObject> AdImage;  // optional
  engine::Handle<MyLabel> infoLabelBottom, infoLabelCenter;
  engine::Handle<MyButton> buttonHowToInRussia;  // optional
  engine::Handle<ParentalGateOpenURL> parentalGateOpenURL;  // the gate before outbound links
  bool realignCardsNow = false;

  // ---- kept by the component; read by others ----
  std::vector<engine::Handle<StudyCard>> studyCards;
  engine::Handle<StudyCard> selectedCard;
  engine::Handle<MyDraggableCamera> dc;
  bool isCardDragged = false;
  engine::Handle<StudyCard> lastPlayedCard;
  std::unique_ptr<CardSetInfo> currentCardSetInfo;
  bool buttonExamClicked = false;
  bool buttonSlideShowClicked = false;
  // On the way to the exam or the slide show: the first way out taken is the one, and the offers
  // and the other way out do nothing any more.
  bool IsLeaving() const { return buttonExamClicked || buttonSlideShowClicked; }
  engine::Vector2 savedResolution{0, 0};
  bool wait_invoke = false;
  int savedCsvi = -1;
  bool forward = true;
  int idleLoadCardsCouner = 0;
  int idleReinitFullScreenCounter = 0;
  engine::Handle<StudyCard> lastCardSoundPlayed;

  void LoadCards();
  void SelectCard(int index, SelectionEffect selectionEffect);
  void SelectNext(bool forwardDirection, SelectionEffect selectionEffect);
  void OnSelectNextClick();
  void OnSelectPrevClick();
  // From the drag camera, on every press and release it receives.
  void Press(bool isPressed);

  // The card under the centre of a camera at local position `cameraPosition`, and how far off
  // centre it is (0 centred, +-1 half a cell away).
  int GetCurrentViewCardIndex(const engine::Vector3& cameraPosition) const;
  float GetCurrentViewCenterFactor(const engine::Vector3& cameraPosition) const;

  void PlayStudyCard();
  void ShowStudyCardMessage(StudyCard* card);
  void ShowHowToBuyInRussiaButton();
  void HideInfoMessages();
  void HideInfoMessagesInstant();
  // Makes every cell exactly one screen, re-lays the row and snaps the camera (a sequence).
  void ReinitFullScreen();
  StudyCard* CreateStudyCard(const std::string& resPath, std::shared_ptr<StudyCardInfo> info, bool loadNow,
                             bool isExamCard = false);
  void ClearGrid();
  bool CleanupUnused(int idxLeft, int idxRight);
  void LoadUnloadImages(int cvci);

  // The cards kept loaded around `cvci` ([left, right]) for a row of `count` cards.
  static std::pair<int, int> ImageWindow(int cvci, bool forward, int forwardCount, int backwardCount, int count);
  // Cards of the row that hold a loaded picture (each load logs "Study cards loaded: N").
  int LoadedCardCount() const;

  // ---- the screen's buttons (CardSelectorActions.cpp) ----
  void PlayButtonExamSound();
  void OnShowExamButton();
  void OnButtonExamClick();
  void OnSlideShowButtonClick();
  void OnButtonSlideShowStart();
  void OnShowCopyrightInfoClick();
  void OnCopyrightInfoClick();
  void OnButtonPurchaseClick();
  void OnHowToBuyInRussiaClick();
  void OnShowLongPressHintClick();
  void OnButtonCloseAdPressed();

  // ---- UI camera report: a tap on the card area plays the centred card ----
  void OnClick();

  std::string_view TypeName() const override { return "CardSelector"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Sequence _LoadCards();
  engine::Sequence _ReinitFullScreen();
  engine::Sequence _ButtonExamClick();
  engine::Sequence _ButtonSlideShowStart();
  StudyCard* CardAt(int index) const;
  int CardCount() const { return static_cast<int>(studyCards.size()); }
  bool IsCardLoaded(int index) const;
  // A card there that is not loaded and whose load has not failed in this visit.
  bool NeedsLoad(int index) const;
  bool LoadCard(int index);
  void UpdatePrevNextButtons(int cvci, int offset, bool e, bool f);
  void UpdateExamButton(int cvci, int offset);
  bool IsDemoSet() const;
  // Opens an outbound link: through the parental gate when it is switched on, else directly.
  void OpenLink(const std::string& url, std::string_view eventAction);

  engine::Handle<MyLabel> _label;
  int _playCardIdleVar = 20;
  bool _examAvailable = false;  // the set has enough cards in this language for the exam
};

}  // namespace app
