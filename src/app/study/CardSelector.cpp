/*
 * Turns the chosen card set into a row of card objects and then, frame by frame, derives
 * everything the screen shows from where the camera stands over that row. Awake finds the drag
 * camera and calls LoadCards, whose sequence fills studyCards, sizes the cells and selects the
 * starting card. From then on LateUpdate converts the camera position into a card index and an
 * offset, and these two numbers decide which pictures load, when the card plays and which buttons
 * show. Input handlers mostly just change selectedCard or isCardDragged and leave the rest to the
 * next frame. The comparison of selectedCard with lastPlayedCard keeps a card from starting by
 * itself twice.
 */
#include "app/study/CardSelector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ads/AdMan.h"
#include "app/ads/AppInfo.h"
#include "app/analytics/AM.h"
#include "app/content/CardSetInfo.h"
#include "app/content/MyUtils.h"
#include "app/exam/Exam.h"
#include "app/localization/MyLang.h"
#include "app/navigation/Levels.h"
#include "app/settings/AppSettings.h"
#include "app/settings/Params.h"
#include "app/study/MyDraggableCamera.h"
#include "app/study/StudyCard.h"
#include "app/ui/MyButton.h"
#include "app/ui/MyLabel.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "toolkit/Grid.h"
#include "toolkit/UiRoot.h"

namespace app {

namespace {

constexpr float SLOW_CAMERA_SPEED = 10;     // a dragged row settles on a card below this speed
constexpr float IDLE_CAMERA_SPEED = 1;      // preloading waits until the camera is this slow
constexpr int MESSAGE_OFFSET = 5;           // percent of half a cell: the name label shows within
constexpr int BUTTONS_OFFSET = 9;           // previous/next and exam buttons show within
constexpr int END_BUTTONS_OFFSET = 10;      // the same on the first and last card (exclusive)
constexpr int LEAVE_EXAM_CARD_OFFSET = 26;  // the exam button hides from here on
constexpr int TAP_OFFSET = 9;               // a tap plays the card within (per mille of half a cell)
// Counted down only in frames where the view is centred on a card not yet played, so playing
// starts on the sixth such frame.
constexpr int PLAY_IDLE_FRAMES = 5;
constexpr int REINIT_CHECK_FRAMES = 30;
constexpr float HOW_TO_BUY_DELAY_SECS = 0.75f;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

// Skips a widget that is not set, so callers need no check of their own for optional buttons.
template <class T>
void ShowHide(const engine::Handle<T>& widget, bool visible) {
  if (widget) widget->ShowHideButton(visible);
}

template <class T>
void HideInstant(const engine::Handle<T>& widget) {
  if (widget) widget->HideInstant();
}

}  // namespace

// Defined here because the header only forward-declares CardSetInfo, and the unique_ptr to it
// needs the complete type to delete it.
CardSelector::CardSelector() = default;
CardSelector::~CardSelector() = default;

// An index outside the row gives nullptr, which is why callers may ask for cvci - 1 and cvci + 1
// without checking the ends.
StudyCard* CardSelector::CardAt(int index) const {
  return index >= 0 && index < CardCount() ? studyCards[static_cast<size_t>(index)].Get() : nullptr;
}

bool CardSelector::IsCardLoaded(int index) const {
  const StudyCard* card = CardAt(index);
  return card && card->isLoaded;
}

// Leaving out failed cards keeps LoadUnloadImages from trying the same broken picture again every
// frame.
bool CardSelector::NeedsLoad(int index) const {
  const StudyCard* card = CardAt(index);
  return card && !card->isLoaded && !card->LoadFailed();
}

int CardSelector::LoadedCardCount() const {
  return static_cast<int>(std::count_if(studyCards.begin(), studyCards.end(),
                                        [](const engine::Handle<StudyCard>& c) { return c && c->isLoaded; }));
}

// True only when a picture was really loaded now; LoadUnloadImages relies on this to decide
// whether to trim the window at once.
bool CardSelector::LoadCard(int index) {
  StudyCard* card = CardAt(index);
  if (!card || !card->Load()) return false;
  engine::Log::Info("Study cards loaded: " + std::to_string(LoadedCardCount()));
  return true;
}

bool CardSelector::IsDemoSet() const { return currentCardSetInfo && currentCardSetInfo->isDemoCardset; }

// ---- creation and loading ----

void CardSelector::Awake() {
  dc = GetComponent<MyDraggableCamera>();
  if (!dc) {
    // Without the camera the component switches itself off before LoadCards, so no set is read and
    // no card is built.
    engine::Log::Error("CardSelector: a MyDraggableCamera must be attached to " + Owner().Path());
    SetEnabled(false);
    return;
  }
  // A missing button is only logged: the set still loads, and the show and hide helpers pass over
  // the empty handle.
  if (buttonNext && buttonPrev && buttonExam && buttonQuestion && buttonPurchase && labelCopyrightInfo && buttonCloseAd &&
      buttonSlideShowConfirm && buttonSlideShowSmall)
    labelCopyrightInfo->HideInstant();
  else
    engine::Log::Error("Buttons must be attached!");
  HideInstant(hintMessageLongClick);
  LoadCards();
}

void CardSelector::LoadCards() {
  // An absent parameter yields an empty id, while one stored with another type throws
  // ParamTypeError.
  const std::string id = Params::Get<std::string>("CardSet");
  currentCardSetInfo = std::make_unique<CardSetInfo>(id);
  _examAvailable = Exam::IsExamAvailable(*currentCardSetInfo);
  engine::Log::Info("LoadCards(" + id + ")");
  if (currentCardSetInfo->isDemoCardset) {
    HideInstant(buttonQuestion);
    HideInstant(buttonSlideShowSmall);
    if (AppInfo::IsFullVersion())
      ShowHide(buttonCloseAd, true);
    else
      HideInstant(buttonCloseAd);
    // A demo set may name an app to open instead of being shown. If that app is installed, it is
    // started, the stored camera position is dropped and the main menu is selected; the early
    // return means no cards are built.
    const AppInfo::ID autoStart = currentCardSetInfo->autoStartAppId;
    if (autoStart != AppInfo::ID::NOT_DEFINED)
      if (AppInfo* app = AppInfo::Get(autoStart); app && app->isAppInstalled()) {
        app->StartAppIfInstalled();
        Params::Delete("CameraPosX");
        Levels::SelectLevel(Levels::MainMenu);
        return;
      }
  } else {
    ShowHide(buttonQuestion, _examAvailable);
    ShowHide(buttonSlideShowSmall, true);
    HideInstant(buttonCloseAd);
  }
  AM::LogScreen("Play:" + currentCardSetInfo->name(), "");
  StartSequence(_LoadCards());
  HideInfoMessagesInstant();
  AdMan::Notify(AdMan::AdNotification::Play);
}

engine::Sequence CardSelector::_LoadCards() {
  // The reference is used again after the frame wait below, so currentCardSetInfo has to stay the
  // same object until this sequence ends.
  const CardSetInfo& set = *currentCardSetInfo;
  // Ends the leaving state, so LateUpdate switches the drag camera back on.
  buttonExamClicked = buttonSlideShowClicked = false;
  ClearGrid();

  std::vector<std::shared_ptr<StudyCardInfo>> list;
  for (const auto& card : set.Cards())
    if (card && card->IsCardAvailableForCurrentLanguage()) list.push_back(card);
  // The shuffle comes before the title card is added, so that card stays last. It also means
  // autoScrollIdx names a place in the filtered, perhaps shuffled list, not a particular card of
  // the set.
  if (engine::Engine::Current().Prefs().GetInt("RandomCardOrder", 0) > 0 && !set.isDemoCardset) {
    MyUtils::Shuffle(list);
    engine::Log::Info("****** MIXED CARDS ******");
    for (size_t k = 0; k < list.size(); ++k) engine::Log::Info(std::to_string(k) + ": " + list[k]->resName());
  }
  for (size_t k = 0; k < list.size(); ++k) {
    const auto& card = list[k];
    // Demo cards load at once from their own path; of the others only the starting card does, and
    // the rest wait for LoadUnloadImages.
    if (card->demoCardInfo.isDemoCard)
      CreateStudyCard(card->demoCardInfo.demoResourcePath, card, true);
    else
      CreateStudyCard(set.resourcePath, card, static_cast<int>(k) == set.autoScrollIdx);
  }
  if (!set.isDemoCardset)
    CreateStudyCard(set.resourcePath, std::make_shared<StudyCardInfo>(set.mainCardInfo), false, true);
  if (AdImage) AdImage->SetActive(set.isAdCardset);

  // Runs as a sequence of its own: the cell size is set, then the row is laid out, and the camera
  // is forced to its bounds a frame after that.
  ReinitFullScreen();
  co_await engine::NextFrame();
  // An index outside the row leaves no card selected and makes the whole grid the camera's bounds.
  SelectCard(set.autoScrollIdx, SelectionEffect::None);
}

StudyCard* CardSelector::CreateStudyCard(const std::string& resPath, std::shared_ptr<StudyCardInfo> info, bool loadNow,
                                         bool isExamCard) {
  if (!uiGrid) return nullptr;
  engine::SceneObject& grid = uiGrid->Owner();
  // Taken before the new object joins the grid, so in an empty grid the first card is named "000"
  // and stands at x = 0, the second "001" at x = 1.
  const int childCount = grid.ChildCount();
  engine::SceneObject* object = studyCardTemplate.Instantiate(&grid);
  StudyCard* card = object ? object->GetComponent<StudyCard>() : nullptr;
  if (!card) return nullptr;
  char number[16];
  std::snprintf(number, sizeof number, "%03d", childCount);
  // Reads info before it is moved into the card below; after the move the pointer would be empty.
  object->SetName(std::string(number) + " " + resPath + "/" + info->resName());
  engine::Log::Info("Create:" + object->Name());
  card->resourcePath = resPath;
  card->info = std::move(info);
  object->GetTransform().SetLocalScale({1, 1, 1});
  object->GetTransform().SetLocalPosition({static_cast<float>(childCount), 0, 0});
  // Must come before the card is added to studyCards, so that index equals its position there.
  // SelectNext and CleanupUnused depend on that match.
  card->index = CardCount();
  card->isExamCard = isExamCard;
  studyCards.emplace_back(card);
  card->ApplyFullScreen();
  if (loadNow) card->Load();
  return card;
}

void CardSelector::ClearGrid() {
  selectedCard.Reset();
  studyCards.clear();
  if (!uiGrid) return;
  engine::SceneObject& grid = uiGrid->Owner();
  // Walks from the last child down, so the indices still to visit stay valid even if a child
  // leaves the list at once.
  for (int i = grid.ChildCount() - 1; i >= 0; --i) engine::Destroy(grid.Child(i));
}

void CardSelector::ReinitFullScreen() { StartSequence(_ReinitFullScreen()); }

engine::Sequence CardSelector::_ReinitFullScreen() {
  if (!uiGrid) co_return;
  // Converts screen pixels to UI units: with an adjustment of 0.5, a screen 1920 pixels wide gives
  // cells 960 wide.
  const float adj = toolkit::UiRoot::GetPixelSizeAdjustment(&Owner());
  uiGrid->cellWidth = adj * static_cast<float>(engine::Screen::Width());
  uiGrid->cellHeight = adj * static_cast<float>(engine::Screen::Height());
  for (const auto& card : studyCards)
    if (card) card->ApplyFullScreen();
  co_await engine::NextFrame();
  // Handles are tested again after each wait because the grid or the camera may have gone in the
  // meantime.
  if (uiGrid) uiGrid->Reposition();
  co_await engine::NextFrame();
  if (dc) dc->ConstrainToBoundsForce(true);
}

// ---- where the camera is ----

int CardSelector::GetCurrentViewCardIndex(const engine::Vector3& cameraPosition) const {
  if (!uiGrid || CardCount() == 0 || uiGrid->cellWidth <= 0) return 0;
  const float cellWidth = uiGrid->cellWidth;
  // Adding half a cell moves the switch to the midpoint between cards. With cells 1000 wide, x =
  // 1400 gives 1.9 and card 1, x = 1600 gives 2.1 and card 2. The clamp holds positions beyond
  // either end on the first or last card.
  const float index = std::clamp((cameraPosition.x + cellWidth / 2) / cellWidth, 0.0f, static_cast<float>(CardCount() - 1));
  return static_cast<int>(index);
}

// The sign tells the side: with cells 1000 wide, x = 1600 belongs to card 2 and gives (1600 -
// 2000) * 2 / 1000 = -0.8, so the view leans to card 1. Past the ends of the row the result can
// exceed 1 in size.
float CardSelector::GetCurrentViewCenterFactor(const engine::Vector3& cameraPosition) const {
  if (!uiGrid || uiGrid->cellWidth <= 0) return 0;
  const float cellWidth = uiGrid->cellWidth;
  const int index = GetCurrentViewCardIndex(cameraPosition);
  // Rounding to the nearest integer, ties to even.
  return (std::nearbyint(cameraPosition.x) - cellWidth * static_cast<float>(index)) * 2 / cellWidth;
}

// ---- every frame ----

void CardSelector::LateUpdate() {
  if (!dc) return;
  // Once the exam or slide show is chosen, dragging is off and nothing below runs, so no further
  // card loads or starts from here.
  if (IsLeaving()) {
    dc->SetEnabled(false);
    return;
  }
  const int cvci = GetCurrentViewCardIndex(GetTransform().LocalPosition());
  if (selectedCard && selectedCard->IsPlaying()) {
    ShowHide(buttonPrev, false);
    ShowHide(buttonNext, false);
  }
  dc->SetEnabled(true);
  // This call also drives messages, automatic play and the buttons, so all of them pause while the
  // selected card is animating or when no card is selected.
  if (selectedCard && !selectedCard->IsAnimationPlaying()) LoadUnloadImages(cvci);
  // SelectCard clears isCardDragged first, so each release settles only once, even if the card
  // under the centre is already selected.
  if (isCardDragged && dc->mSpeed.Length() < SLOW_CAMERA_SPEED) SelectCard(cvci, SelectionEffect::Spring);
  if (realignCardsNow) {
    realignCardsNow = false;
    dc->ConstrainToBounds(false);
  }
  if (idleReinitFullScreenCounter > 0) {
    --idleReinitFullScreenCounter;
  } else {
    // The resolution is compared on the first frame and then on every 31st: 30 frames count down
    // and the next one checks.
    idleReinitFullScreenCounter = REINIT_CHECK_FRAMES;
    if (MyUtils::IsScreenResolutionChanged(savedResolution)) ReinitFullScreen();
  }
}

// With both counts 2 and ten cards, moving forward from card 4 gives [2, 6]. Where the window
// touches the end ahead, it is widened behind instead: card 8 gives [6, 9], and moving back at
// card 1 gives [0, 3]. An empty row gives right = -1, a window that holds nothing.
std::pair<int, int> CardSelector::ImageWindow(int cvci, bool forward, int forwardCount, int backwardCount, int count) {
  if (forward) {
    const int right = std::min(cvci + forwardCount, count - 1);
    const int left = right == count - 1 ? std::max(right - forwardCount - 1, 0) : std::max(cvci - backwardCount, 0);
    return {left, right};
  }
  const int left = std::max(cvci - forwardCount, 0);
  const int right = left > 0 ? std::min(cvci + backwardCount, count - 1) : std::min(forwardCount + 1, count - 1);
  return {left, right};
}

// Both limits are inclusive. Cards whose load failed are unloaded too once they lie outside the
// window.
bool CardSelector::CleanupUnused(int idxLeft, int idxRight) {
  bool any = false;
  for (const auto& card : studyCards)
    if (card && (card->isLoaded || card->LoadFailed()) && (card->index < idxLeft || card->index > idxRight)) {
      card->UnLoad();
      any = true;
    }
  return any;
}

void CardSelector::LoadUnloadImages(int cvci) {
  // Offset in whole percent of half a cell. Zero is a narrow band: with cells 1000 wide the camera
  // must be within about 2 units of the card's centre.
  const int a = RoundToInt(GetCurrentViewCenterFactor(GetTransform().LocalPosition()) * 100);
  if (cvci != savedCsvi) {
    // savedCsvi starts at -1, so the first card seen counts as forward travel. The direction then
    // holds until another card comes under the centre.
    forward = savedCsvi < cvci;
    savedCsvi = cvci;
    engine::Log::Info("forward=" + engine::BoolToString(forward));
  }

  // At most one picture per frame: the centred card first, then its neighbour on the side the
  // view leans to.
  bool loaded = false;
  // The centred card loads here only at offset 0. Once it is loaded, offset 0 falls to the next
  // branch and fetches the right neighbour without waiting for the camera to be idle.
  if (a == 0 && NeedsLoad(cvci))
    loaded = LoadCard(cvci);
  else if (a >= 0) {
    if (NeedsLoad(cvci + 1)) loaded = LoadCard(cvci + 1);
  } else if (NeedsLoad(cvci - 1)) {
    loaded = LoadCard(cvci - 1);
  }

  const auto [idxLeft, idxRight] =
      ImageWindow(cvci, forward, cachedForwardCardNumber, cachedBackwardCardNumber, CardCount());
  // A load in this frame is followed only by trimming; the wider preloading waits for a later
  // frame, which spreads the cost.
  if (loaded) {
    CleanupUnused(idxLeft, idxRight);
  } else if (a == 0) {
    if (idleLoadCardsCouner > 0) {
      --idleLoadCardsCouner;
    } else if (dc->mSpeed.Length() < IDLE_CAMERA_SPEED) {
      CleanupUnused(idxLeft, idxRight);
      bool preloaded = false;
      // Nearest cards first, the right side before the left whatever the direction of travel. The
      // left side is tried only if nothing was loaded on the right.
      for (int i = cvci + 1; i <= idxRight; ++i)
        if (NeedsLoad(i)) {
          preloaded = LoadCard(i);
          break;
        }
      if (!preloaded)
        for (int i = cvci - 1; i >= idxLeft; --i)
          if (NeedsLoad(i)) {
            preloaded = LoadCard(i);
            break;
          }
      if (preloaded) CleanupUnused(idxLeft, idxRight);
    }
  }

  // e: the selected card has already had its turn; f: the card started last is still playing. Both
  // are read before PlayStudyCard below, so the buttons see a new start one frame later.
  const bool e = selectedCard && selectedCard == lastPlayedCard.Get();
  const bool f = lastPlayedCard && lastPlayedCard->IsPlaying();
  if (std::abs(a) < MESSAGE_OFFSET) {
    ShowStudyCardMessage(CardAt(cvci));
    if (!e) {
      if (_playCardIdleVar > 0) {
        --_playCardIdleVar;
      } else {
        _playCardIdleVar = PLAY_IDLE_FRAMES;
        PlayStudyCard();
      }
    }
  } else {
    HideInfoMessages();
  }
  UpdatePrevNextButtons(cvci, a, e, f);
  UpdateExamButton(cvci, a);
}

void CardSelector::UpdatePrevNextButtons(int cvci, int offset, bool e, bool f) {
  const bool hasPrev = cvci > 0, hasNext = cvci < CardCount() - 1;
  if (hasPrev && hasNext) {
    // Between two neighbours the arrows appear as a pair, and only when both pictures are ready,
    // so a press does not lead to an unloaded card.
    const bool show = IsCardLoaded(cvci - 1) && IsCardLoaded(cvci + 1) && std::abs(offset) <= BUTTONS_OFFSET && e && !f;
    ShowHide(buttonPrev, show);
    ShowHide(buttonNext, show);
    return;
  }
  const bool allowed = std::abs(offset) < END_BUTTONS_OFFSET && e && !f;
  ShowHide(buttonPrev, hasPrev && allowed && IsCardLoaded(cvci - 1));
  if (hasNext) ShowHide(buttonNext, allowed && IsCardLoaded(cvci + 1));
}

// The gap between the two limits prevents flicker: up to 9 percent the exam button shows, from 26
// percent it hides, and in between the buttons keep their state.
void CardSelector::UpdateExamButton(int cvci, int offset) {
  const StudyCard* card = CardAt(cvci);
  if (card && card->isExamCard && std::abs(offset) <= BUTTONS_OFFSET) {
    ShowHide(buttonExam, _examAvailable);
    ShowHide(buttonQuestion, false);
    ShowHide(buttonSlideShowSmall, false);
    // Reached in every updated frame while the title card is near the centre, not once per
    // arrival.
    if (_examAvailable) PlayButtonExamSound();
  } else if (std::abs(offset) >= LEAVE_EXAM_CARD_OFFSET) {
    ShowHide(buttonExam, false);
    ShowHide(buttonSlideShowConfirm, false);
    ShowHide(buttonQuestion, !IsDemoSet() && _examAvailable);
    ShowHide(buttonSlideShowSmall, !IsDemoSet());
  }
}

// ---- selection ----

void CardSelector::SelectCard(int index, SelectionEffect selectionEffect) {
  if (!dc) return;
  isCardDragged = false;
  if (index < 0 || index >= CardCount()) {
    selectedCard.Reset();
    if (uiGrid) dc->rootForBounds = &uiGrid->Owner();
    dc->ConstrainToBounds(selectionEffect == SelectionEffect::None);
    return;
  }
  StudyCard* card = CardAt(index);
  // Selecting the same card again changes neither the bounds nor the camera's movement.
  if (!card || selectedCard == card) return;
  selectedCard = card;
  dc->rootForBounds = &card->Owner();
  // Clears what is left of the flick so that it does not compete with the move to the new bounds;
  // mSpeed is kept and handed on below.
  dc->mMomentum = {0, 0};
  const engine::Vector3 speed{dc->mSpeed.x, dc->mSpeed.y, 0};
  switch (selectionEffect) {
    case SelectionEffect::SpringSpeedIncreased:
      dc->ConstrainToBounds(false, speed, increaseSpeedTimeSecs);
      break;
    case SelectionEffect::SpringSpeedLimited:
      dc->ConstrainToBounds(false, speed * 1.1f, 0);
      break;
    case SelectionEffect::SpringSpeedIncreasedFromZero:
      // A button press brings no swipe speed with it, so the move starts from a small fixed one.
      dc->ConstrainToBounds(false, {0.1f, 0, 0}, increaseSpeedTimeSecs);
      break;
    case SelectionEffect::None:
    case SelectionEffect::Spring:
      dc->ConstrainToBounds(selectionEffect == SelectionEffect::None);
      break;
  }
}

// With nothing selected, both directions lead to card 0. At either end the clamp returns the
// current card, which SelectCard then ignores.
void CardSelector::SelectNext(bool forwardDirection, SelectionEffect selectionEffect) {
  int index = 0;
  if (selectedCard) index = selectedCard->index + (forwardDirection ? 1 : -1);
  SelectCard(std::clamp(index, 0, std::max(CardCount() - 1, 0)), selectionEffect);
}

void CardSelector::OnSelectNextClick() { SelectNext(true, SelectionEffect::SpringSpeedIncreasedFromZero); }
void CardSelector::OnSelectPrevClick() { SelectNext(false, SelectionEffect::SpringSpeedIncreasedFromZero); }

void CardSelector::Press(bool isPressed) {
  if (isPressed || !dc) return;
  // A flick moves exactly one card; a slow release settles on the card under the centre.
  if (std::fabs(dc->mMomentum.x) > selectNextMomentum)
    SelectNext(dc->mMomentum.x > 0, selectNextEffect);
  else
    isCardDragged = true;
}

// ---- playing and messages ----

void CardSelector::PlayStudyCard() {
  // The old card has to be silenced before lastPlayedCard is overwritten, since that is the handle
  // used to reach it.
  if (lastPlayedCard && lastPlayedCard != selectedCard.Get()) lastPlayedCard->StopPlayAnimalSound();
  // Set for the title card as well, although it plays no name: this stops the automatic start and
  // lets the arrows appear.
  lastPlayedCard = selectedCard;
  if (dc) dc->ConstrainToBoundsForce(false);
  if (selectedCard && !selectedCard->isExamCard) selectedCard->PlayNameSound(true, true);
}

void CardSelector::OnClick() {
  const float factor = GetCurrentViewCenterFactor(GetTransform().LocalPosition());
  // Much stricter than the button limits: with cells 1000 wide, a tap counts only within about 4
  // units of the centre. A card that has finished may be played again this way.
  if (std::abs(RoundToInt(factor * 1000)) <= TAP_OFFSET && selectedCard && !selectedCard->IsPlaying()) PlayStudyCard();
}

void CardSelector::ShowStudyCardMessage(StudyCard* card) {
  if (!card || !card->info) return;
  const engine::Handle<MyLabel> label = card->IsDemoCard() ? infoLabelCenter : infoLabelBottom;
  // Moving between a demo card and an ordinary one changes labels, so the one used before is
  // hidden first.
  if (_label && _label != label.Get()) _label->ShowHide(false);
  _label = label;

  std::string text;
  const StudyCardInfo& info = *card->info;
  if (card->IsDemoCard()) {
    text = info.demoCardInfo.GetDemoMessage(info.name());
    AppInfo* app = AppInfo::Get(info.demoCardInfo.demoAppId);
    if (buttonPurchase) {
      const bool installed = app && app->isAppInstalled();
      buttonPurchase->SetText(MyLang::Get(installed ? "OPEN" : "DOWNLOAD"));
      buttonPurchase->instantLongClickEvent = installed;
      buttonPurchase->ShowHideButton(true);
    }
    const auto kind = info.demoCardInfo.demoMessageKind;
    // This method runs every frame while a card is centred; wait_invoke keeps it from scheduling
    // the delayed button again before the first call has arrived.
    if (buttonHowToInRussia && !buttonHowToInRussia->ButtonVisible() && !wait_invoke &&
        MyLang::CurrentLanguage() == LangCode::RU &&
        (kind == DemoCardInfo::MessageKind::msgFullVersion || kind == DemoCardInfo::MessageKind::msgMoreCardsInFullVersion) &&
        AppInfo::IsGooglePlayBuild) {
      Invoke("ShowHowToBuyInRussiaButton", HOW_TO_BUY_DELAY_SECS);
      wait_invoke = true;
    }
  } else {
    text = info.name();
    if (AppSettings::CapitalLetters()) text = engine::ToUpper(text);
    ShowHide(buttonPurchase, false);
    ShowHide(buttonHowToInRussia, false);
  }
  if (label) {
    label->SetText(text);
    label->ShowHide(!text.empty());  // a product's own card has no message: no empty band over it
  }

  // Read from the selected card rather than the one passed in. CC0 asks for no attribution, so
  // "CC0 1.0" hides the button while "CC BY 4.0" shows it.
  const std::string license = selectedCard && selectedCard->info ? selectedCard->info->imageCopyright.license : "";
  const bool showCopyright = !license.empty() && !license.starts_with("CC0");
  ShowHide(buttonCopyright, showCopyright);
  // The attribution text is only ever closed here, together with its button; showing it is left to
  // the click handlers.
  if (!showCopyright) ShowHide(labelCopyrightInfo, false);
}

void CardSelector::ShowHowToBuyInRussiaButton() {
  if (buttonHowToInRussia) {
    engine::Log::Info("# buttonHowToInRussia: " + engine::BoolToString(buttonHowToInRussia->ButtonVisible()));
    buttonHowToInRussia->ShowHideButton(true);
  }
  // Cleared even when the button is not set, so that a later card can schedule the call again.
  wait_invoke = false;
}

void CardSelector::HideInfoMessages() {
  if (infoLabelBottom) infoLabelBottom->ShowHide(false);
  if (infoLabelCenter) infoLabelCenter->ShowHide(false);
  // The list works because all five handles have the same type; labelCopyrightInfo is a MyButton
  // in spite of its name.
  for (const auto* button : {&buttonCopyright, &labelCopyrightInfo, &buttonPurchase, &buttonHowToInRussia, &hintMessageLongClick})
    ShowHide(*button, false);
}

// Used by LoadCards so that nothing from an earlier state fades out over the new set.
void CardSelector::HideInfoMessagesInstant() {
  if (infoLabelBottom) infoLabelBottom->HideInstant();
  if (infoLabelCenter) infoLabelCenter->HideInstant();
  for (const auto* button : {&buttonCopyright, &labelCopyrightInfo, &buttonPurchase, &buttonHowToInRussia, &hintMessageLongClick})
    HideInstant(*button);
}

// Messages reach the handlers by these texts, so a renamed method needs its text kept in step with
// every sender, such as the Invoke call in ShowStudyCardMessage.
const engine::MessageTable* CardSelector::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&CardSelector::Press>("Press"),
      engine::Handler<&CardSelector::OnClick>("OnClick"),
      engine::Handler<&CardSelector::OnSelectNextClick>("OnSelectNextClick"),
      engine::Handler<&CardSelector::OnSelectPrevClick>("OnSelectPrevClick"),
      engine::Handler<&CardSelector::ShowHowToBuyInRussiaButton>("ShowHowToBuyInRussiaButton"),
      engine::Handler<&CardSelector::OnShowExamButton>("OnShowExamButton"),
      engine::Handler<&CardSelector::OnButtonExamClick>("OnButtonExamClick"),
      engine::Handler<&CardSelector::OnSlideShowButtonClick>("OnSlideShowButtonClick"),
      engine::Handler<&CardSelector::OnButtonSlideShowStart>("OnButtonSlideShowStart"),
      engine::Handler<&CardSelector::OnShowCopyrightInfoClick>("OnShowCopyrightInfoClick"),
      engine::Handler<&CardSelector::OnCopyrightInfoClick>("OnCopyrightInfoClick"),
      engine::Handler<&CardSelector::OnButtonPurchaseClick>("OnButtonPurchaseClick"),
      engine::Handler<&CardSelector::OnHowToBuyInRussiaClick>("OnHowToBuyInRussiaClick"),
      engine::Handler<&CardSelector::OnShowLongPressHintClick>("OnShowLongPressHintClick"),
      engine::Handler<&CardSelector::OnButtonCloseAdPressed>("OnButtonCloseAdPressed"),
  };
  // Static, because the caller receives a pointer that must outlive this call.
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
