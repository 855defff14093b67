/*
 * Runs a picture quiz on one card set: several cards are shown, a sound asks for one of them, and
 * taps are judged until the right one is hit. Start shuffles the available cards and launches a
 * sequence that alternates asking and answering, then shows the stars and the balloon reward and
 * returns to the menu. Card taps and the automatic-exam button only set clickedScreenCardIndex,
 * which the sequence polls every frame. The place of the next question is drawn one round ahead,
 * so the answer phase can load the next cards while the right one is still on show.
 */
#include "app/exam/Exam.h"

#include <algorithm>
#include <optional>

#include "app/ads/AdMan.h"
#include "app/content/CardSetInfo.h"
#include "app/content/MyUtils.h"
#include "app/content/StudyCardInfo.h"
#include "app/exam/BalloonGenerator.h"
#include "app/exam/ExamLayout.h"
#include "app/exam/LittleStars.h"
#include "app/exam/Stars.h"
#include "app/localization/MyLang.h"
#include "app/navigation/Levels.h"
#include "app/settings/AppSettings.h"
#include "app/settings/MyPP.h"
#include "app/settings/Params.h"
#include "app/study/StudyCard.h"
#include "app/ui/MyButton.h"
#include "app/ui/MyLabel.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "toolkit/UiSound.h"

namespace app {

namespace {

using Stage = Exam::ExamCardStages;
using Pose = ExamLayout::Pose;

float Now() { return engine::Time::RealtimeSinceStartup(); }

// Keeps the order of the set and skips null records as well as cards without a name in the current
// language.
std::vector<std::shared_ptr<StudyCardInfo>> AvailableCards(const CardSetInfo& set) {
  std::vector<std::shared_ptr<StudyCardInfo>> cards;
  for (const auto& card : set.Cards())
    if (card && card->IsCardAvailableForCurrentLanguage()) cards.push_back(card);
  return cards;
}

// The rules a distractor must pass, in the order in which they are dropped when no card passes.
enum Rule : unsigned {
  // The lowest bit goes first, so the values also rank the rules: a picture shown twice is
  // accepted long before the question itself is offered as a wrong answer.
  NOT_ON_SCREEN = 1u << 0,
  NOT_THE_LAST_QUESTION = 1u << 1,
  OTHER_CATEGORY = 1u << 2,
  OTHER_NAME = 1u << 3,
  NOT_THE_QUESTION = 1u << 4,
  ALL_RULES = (1u << 5) - 1,
};

// 0 when the card has no animation or no such clip.
float ClipLength(StudyCard& card, std::string_view clip) {
  auto* animation = card.GetComponent<engine::Animation>();
  const engine::AnimationState* state = animation ? animation->GetState(clip) : nullptr;
  return state ? state->Length() : 0;
}

}  // namespace

// Static, so the result of the last exam outlives the Exam object.
int Exam::starCount = 0;

Exam::Exam() = default;
Exam::~Exam() = default;

// Buttons and cards reach these methods by name, and SetLongTapBackButton writes two of the names
// as text, so a renamed handler must be changed there too.
const engine::MessageTable* Exam::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&Exam::OnCardClicked>("OnCardClicked"),
      engine::Handler<&Exam::OnBackClick>("OnBackClick"),
      engine::Handler<&Exam::OnBackLongClick>("OnBackLongClick"),
      engine::Handler<&Exam::OnAutoExamClick>("OnAutoExamClick"),
      engine::Handler<&Exam::OnAutoExamDoubleClick>("OnAutoExamDoubleClick"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

// ---- the rules ----

bool Exam::IsExamAvailable(const CardSetInfo& set) {
  // Counts cards after the language filter, as Start does, so a set can have an exam in one
  // language and none in another.
  return !set.isDemoCardset && static_cast<int>(AvailableCards(set).size()) >= MIN_EXAM_CARDS;
}

// The division drops the fraction: with 30 percent and 15 questions the limit is 450 / 100 = 4, so
// 2 to 4 errors give two stars and 5 give one. With 5 questions the limit is 1, and 2 errors
// already give one star.
int Exam::StarCountFor(int errorCount, int questionCount, int twoStarFailPercent) {
  if (errorCount < 2) return 3;
  if (errorCount <= twoStarFailPercent * questionCount / 100) return 2;
  return 1;
}

// Draws from one value fewer and steps over the last one, so no praise comes twice in a row and
// the others stay equally likely. With count 4 and last 1, the draws 0, 1, 2 become 0, 2, 3. A
// count of 0 gives -1, which is no index; the caller checks for an empty list first.
int Exam::NextPraiseIndex(int count, int last) {
  if (count <= 1) return count - 1;
  if (last < 0 || last >= count) return engine::Random::Current().Range(0, count);
  const int other = engine::Random::Current().Range(0, count - 1);
  return other >= last ? other + 1 : other;
}

// Lists the cards that may stand beside the question, first under all rules, then under fewer
// until one passes. The result is the member buffer, which the next call overwrites.
const std::vector<int>& Exam::DistractorCandidates() {
  _candidates.clear();
  const int count = static_cast<int>(examCardInfos.size());
  if (count == 0) return _candidates;
  // Stays null when the index is out of range; the name and category rules are then skipped.
  const StudyCardInfo* question = currentExamCardInfoIndex >= 0 && currentExamCardInfoIndex < count
                                      ? examCardInfos[static_cast<size_t>(currentExamCardInfoIndex)].get()
                                      : nullptr;
  // Compares by resName, so two records with the same key count as the same picture.
  const auto onScreen = [this](const std::string& resName) {
    for (int k = 0; k < ScreenCardCount(); ++k) {
      const StudyCard* card = CardAt(k);
      if (k != ignoreScreenCardIndex && card && card->isLoaded && card->info && card->info->resName() == resName)
        return true;
    }
    return false;
  };
  const auto passes = [&](int i, unsigned rules) {
    const StudyCardInfo& card = *examCardInfos[static_cast<size_t>(i)];
    if (count > 1 && (rules & NOT_THE_QUESTION) && i == currentExamCardInfoIndex) return false;
    if (question && (rules & OTHER_NAME) && card.resName() == question->resName()) return false;
    // An empty category matches nothing, so two cards without one may stand together.
    if (question && (rules & OTHER_CATEGORY) && !question->examCategory.empty() &&
        card.examCategory == question->examCategory)
      return false;
    if (count > 1 && (rules & NOT_THE_LAST_QUESTION) && i == ignoreExamCardIndex) return false;
    // With fewer cards than screen places, distractors may repeat.
    if ((rules & NOT_ON_SCREEN) && count >= ScreenCardCount() && onScreen(card.resName())) return false;
    return true;
  };
  // Clearing the lowest set bit gives the masks 31, 30, 28, 24, 16 and 0. At 0 every non-null card
  // passes, and the loop ends there even if there is none.
  for (unsigned rules = ALL_RULES;; rules &= rules - 1) {  // drops the least important rule left
    for (int i = 0; i < count; ++i)
      if (examCardInfos[static_cast<size_t>(i)] && passes(i, rules)) _candidates.push_back(i);
    if (!_candidates.empty() || rules == 0) break;
  }
  return _candidates;
}

// Checks against the cards already loaded, so each pick must be loaded before the next one is
// drawn, or two places could get the same picture.
std::shared_ptr<StudyCardInfo> Exam::GetUniqueStudyCardInfo() {
  const std::vector<int>& candidates = DistractorCandidates();
  if (candidates.empty()) return nullptr;
  const int pick = engine::Random::Current().Range(0, static_cast<int>(candidates.size()));
  return examCardInfos[static_cast<size_t>(candidates[static_cast<size_t>(pick)])];
}

// ---- the screen cards ----

StudyCard* Exam::CardAt(int index) const {
  // An index outside the list, such as the -1 that stands for no tap, gives null, so callers test
  // the pointer and not the index.
  return index >= 0 && index < ScreenCardCount() ? screenCards[static_cast<size_t>(index)].Get() : nullptr;
}

// Fills one place with the current question or with a random distractor. The right place is a
// parameter because ShowAnswer already loads for the next round, while rightScreenCardIndex still
// means the card on show.
void Exam::LoadStadyCard(int screenCardIdx, int rightScreenCardIdx) {
  engine::Log::Info("LoadStadyCard:  screenCardIdx=" + std::to_string(screenCardIdx) +
                    " rightScreenCardIdx=" + std::to_string(rightScreenCardIdx));
  StudyCard* card = CardAt(screenCardIdx);
  if (!card) return;
  if (card->isLoaded) {
    engine::Log::Error("Card is loaded!");
    card->UnLoad();
  }
  const bool isQuestion = screenCardIdx == rightScreenCardIdx && currentExamCardInfoIndex >= 0 &&
                          currentExamCardInfoIndex < static_cast<int>(examCardInfos.size());
  card->info = isQuestion ? examCardInfos[static_cast<size_t>(currentExamCardInfoIndex)] : GetUniqueStudyCardInfo();
  if (card->info) card->Load();
}

void Exam::UnloadExamCards() {
  for (const auto& card : screenCards)
    if (card) card->UnLoad();
}

// The sequence waits on this after every move. A card that is gone counts as finished, so it
// cannot hold up the exam.
bool Exam::IsAnyScreenCardAnimationPlayed() const {
  return std::any_of(screenCards.begin(), screenCards.end(),
                     [](const engine::Handle<StudyCard>& card) { return card && card->IsAnimationPlaying(); });
}

// Chooses clip, direction and resting pose for each card. A clip played backward is the opposite
// move: the move clip brings the cards in and takes them away, and the hide clip run backward
// brings the final card in.
float Exam::MoveExamCardAnimated(ExamCardStages stage) {
  float longest = 0;
  for (int i = 0; i < ScreenCardCount(); ++i) {
    StudyCard* card = CardAt(i);
    if (!card) continue;
    const bool right = i == rightScreenCardIndex;
    std::string_view clip = ExamLayout::MOVE_CLIP;
    bool forward = true, plays = true;
    Pose pose = Pose::Cell;
    switch (stage) {
      case Stage::ShowStudyCards: break;
      case Stage::HideStudyCards: forward = false, pose = Pose::Away; break;
      case Stage::ShowRightScreenCard:
        if (right) clip = ExamLayout::CENTER_CLIP, pose = Pose::Middle;
        else forward = false, pose = Pose::Away;
        break;
      case Stage::HideRightScreenCard:
        if (right) clip = ExamLayout::HIDE_CLIP, pose = Pose::Hidden;
        // The other cards were already sent away when the right one moved to the middle, so they
        // stay still.
        plays = right;
        break;
      case Stage::ShowFinalScreenCard:
        if (right) clip = ExamLayout::HIDE_CLIP, forward = false, pose = Pose::Middle;
        plays = right;
        break;
    }
    if (plays) {
      card->PlayAnimation(clip, forward);
      if (layout) layout->SetPose(*card, pose);
    }
    longest = std::max(longest, ClipLength(*card, clip));
  }
  return longest;
}

void Exam::ShowInfoMessage(std::string_view message, bool show) {
  if (!infoLabel) return;
  // The message is ignored when hiding, so the old text stays in the label.
  if (show) infoLabel->SetText(AppSettings::CapitalLetters() ? engine::ToUpper(message) : std::string(message));
  infoLabel->ShowHide(show);
}

void Exam::LayOutCards() {
  if (infoLabel) infoLabel->FitToScreenWidth();
  if (layout) {
    layout->Apply(screenCards);
    return;
  }
  for (const auto& card : screenCards)
    if (card) card->ApplyFullScreen();
}

// ---- start and every frame ----

void Exam::FillExamCardInfoList() {
  cardSetId = Params::Get<std::string>("CardSet");
  currentCardSetInfo = std::make_unique<CardSetInfo>(cardSetId);
  examCardInfos = AvailableCards(*currentCardSetInfo);
  // Questions are asked in list order from index 0, so this shuffle decides the order, and no
  // entry is asked twice in one exam.
  MyUtils::Shuffle(examCardInfos);
}

void Exam::Start() {
  if (objSocialNetwork) objSocialNetwork->SetActive(false);
  FillExamCardInfoList();
  currentExamCardInfoIndex = 0;
  if (infoLabel) infoLabel->HideInstant();
  screenCards.clear();
  for (StudyCard* card : Owner().GetComponentsInChildren<StudyCard>(true)) {
    // Read before the card is appended, so the first card gets 0 and the index matches its place
    // in screenCards.
    card->index = ScreenCardCount();
    card->resourcePath = currentCardSetInfo->resourcePath;
    screenCards.emplace_back(card);
  }
  // Called only to store the current size; otherwise the first LateUpdate could see a change and
  // lay out the cards again.
  MyUtils::IsScreenResolutionChanged(savedScreenResolution);
  LayOutCards();
  answersRight = GetEngine().Resources().LoadAllAudio("Common/" + MyLang::CurrentLanguageStr() + "/Exam/Right");
  SetLongTapBackButton(AppSettings::LongTapExamExit());
  if (screenCards.empty() || static_cast<int>(examCardInfos.size()) < MIN_EXAM_CARDS) {
    // Nothing to ask: back to the menu rather than an empty screen.
    engine::Log::Error("Exam: no exam for " + cardSetId + " (" + std::to_string(examCardInfos.size()) + " cards, " +
                       std::to_string(screenCards.size()) + " screen cards)");
    Levels::SelectLevel(Levels::MainMenu);
    return;
  }
  // Comes after the check above because the sequence draws a random place and needs at least one
  // screen card.
  StartSequence(PlayExamCards());
  AdMan::Notify(AdMan::AdNotification::ExamStarted);
}

void Exam::LateUpdate() {
  if (MyUtils::IsScreenResolutionChanged(savedScreenResolution)) LayOutCards();
}

void Exam::OnDestroy() {
  // Leaving in the middle of a question ends the sequence before its own LetScreenSleep, while the
  // timeout belongs to the engine and would stay in force.
  if (_screenKeptAwake) LetScreenSleep();
}

void Exam::KeepScreenAwake() {
  GetEngine().SetSleepTimeout(engine::Screen::NEVER_SLEEP);
  engine::Log::Info("* Screen.sleepTimeout = SleepTimeout.NeverSleep");
  _screenKeptAwake = true;
}

void Exam::LetScreenSleep() {
  GetEngine().SetSleepTimeout(engine::Screen::SYSTEM_SETTING);
  engine::Log::Info("* Screen.sleepTimeout = SleepTimeout.SystemSetting");
  _screenKeptAwake = false;
}

engine::AudioSource* Exam::OwnAudioSource() { return GetComponent<engine::AudioSource>(); }

// ---- the sequence ----

engine::Sequence Exam::PlayExamCards() {
  _isCompleted = false;
  _lastErrorExamCardIndex = -1;
  errorCount = 0;
  // The cards must let go of their pictures first, since the next call frees only what nothing
  // uses.
  UnloadExamCards();
  GetEngine().Resources().UnloadUnusedAssets();
  co_await engine::NextFrame();
  // AskQuestion takes its place from this variable, so the first one has to be drawn before the
  // loop.
  _nextRightScreenCardIndex = engine::Random::Current().Range(0, ScreenCardCount());
  currentExamCardInfoIndex = 0;
  while (!_isCompleted) {
    co_await AskQuestion();
    co_await ShowAnswer();
  }
  co_await FinishExam();
}

engine::Sequence Exam::AskQuestion() {
  engine::Log::Info(std::string(40, '*'));
  KeepScreenAwake();
  clickedScreenCardIndex = -1;
  // ShowAnswer has already loaded the other places for this index; a fresh draw here could leave
  // the question on no card at all.
  rightScreenCardIndex = _nextRightScreenCardIndex;
  _nextRightScreenCardIndex = engine::Random::Current().Range(0, ScreenCardCount());
  ignoreScreenCardIndex = -1;
  // One picture a frame, before the cards fly in: four loads in one frame would hold up a
  // frame of the flight.
  for (int i = 0; i < ScreenCardCount(); ++i)
    if (const StudyCard* card = CardAt(i); card && !card->isLoaded) {
      // In the first round this fills every place, later only the one that ShowAnswer emptied
      // last.
      LoadStadyCard(i, rightScreenCardIndex);
      co_await engine::NextFrame();
    }
  MoveExamCardAnimated(Stage::ShowStudyCards);
  co_await engine::Until([this] { return !IsAnyScreenCardAnimationPlayed(); });

  // A tap taken while the cards flew in is the answer.
  float startTime = -1000;  // the question sounds at once
  int qCount = 0;
  for (;;) {
    if (clickedScreenCardIndex < 0) {
      // A true result also moves startTime to now, which makes the question repeat at this
      // interval until a tap comes.
      if (MyUtils::IsTimeoutReached(startTime, static_cast<float>(repeatQuestionSecs))) {
        if (StudyCard* right = CardAt(rightScreenCardIndex)) right->PlayQuestionSound();
        // qCount holds the plays before this one: if the limit were 3, the screen could sleep from
        // the third play on, when qCount is 2.
        if (qCount == QUESTIONS_BEFORE_SLEEP - 1) LetScreenSleep();
        ++qCount;
      }
      co_await engine::NextFrame();
    } else if (clickedScreenCardIndex == rightScreenCardIndex) {
      break;
    } else {
      MarkWrongAnswer(clickedScreenCardIndex);
      // Cleared so that one wrong tap is judged once and the loop waits for another.
      clickedScreenCardIndex = -1;
      qCount = 0;  // the question comes again repeatQuestionSecs after it last played
    }
  }
}

void Exam::MarkWrongAnswer(int screenCardIdx) {
  engine::Log::Info("Wrong answer: screen card " + std::to_string(screenCardIdx) + ", question " +
                    std::to_string(currentExamCardInfoIndex + 1));
  // The sign shows even without a wrong sound: it is the answer the child sees.
  if (StudyCard* card = CardAt(screenCardIdx); card && !card->IsCardAlreadyMarkedAsError()) {
    if (soundWrong) toolkit::PlayUiSound(soundWrong, MyUtils::soundVolume());
    card->DisplayErrorSign(true);
  }
  // Counts questions with an error, not wrong taps: three misses on the same question add 1.
  if (_lastErrorExamCardIndex != currentExamCardInfoIndex) {
    _lastErrorExamCardIndex = currentExamCardInfoIndex;
    ++errorCount;
  }
}

engine::Sequence Exam::ShowAnswer() {
  if (!answersRight.empty()) {
    _lastRightIdx = NextPraiseIndex(static_cast<int>(answersRight.size()), _lastRightIdx);
    // Played on the exam's own source because the wait below watches that source for the end of
    // the praise.
    MyUtils::PlaySound(answersRight[static_cast<size_t>(_lastRightIdx)], 1, 1, OwnAudioSource());
  }
  MoveExamCardAnimated(Stage::ShowRightScreenCard);
  co_await engine::Until([this] { return !IsAnyScreenCardAnimationPlayed(); });
  co_await engine::Until([this] {
    const engine::AudioSource* source = OwnAudioSource();
    return !source || !source->IsPlaying();
  });
  co_await engine::Seconds(NAME_DELAY_SECS);

  if (StudyCard* right = CardAt(rightScreenCardIndex)) {
    right->PlayNameSound(true, false);
    ShowInfoMessage(right->info ? right->info->name() : std::string(), true);
  }
  // Saved before the index moves on, so the card just answered does not come straight back as a
  // distractor.
  ignoreExamCardIndex = currentExamCardInfoIndex;
  // Moved on here and not at the end, because the loads below take the next question from this
  // index.
  ++currentExamCardInfoIndex;
  _isCompleted = currentExamCardInfoIndex >= static_cast<int>(examCardInfos.size()) ||
                 currentExamCardInfoIndex >= MaxExamCardCount;
  const float shownAt = Now();
  // Forgets the tap that gave the right answer; it would otherwise cut the animal sound at once.
  clickedScreenCardIndex = -1;
  // A tap while the card speaks cuts its animal sound short and the wait below.
  const auto rightPlaying = [this] {
    StudyCard* right = CardAt(rightScreenCardIndex);
    return right && right->IsPlaying();
  };
  while (rightPlaying()) {
    co_await engine::NextFrame();
    if (StudyCard* right = CardAt(rightScreenCardIndex); right && clickedScreenCardIndex >= 0) right->StopPlayAnimalSound();
  }

  for (int i = 0; i < ScreenCardCount(); ++i)
    if (StudyCard* card = CardAt(i); card && i != rightScreenCardIndex) card->UnLoad();
  co_await engine::NextFrame();
  // The right card is about to leave, so its place no longer counts as on screen when the next
  // distractors are picked.
  ignoreScreenCardIndex = rightScreenCardIndex;
  if (!_isCompleted)
    for (int i = 0; i < ScreenCardCount(); ++i) {
      if (i == rightScreenCardIndex) continue;
      // If the next question falls on the place still on show, none of these loads is the
      // question; AskQuestion loads it once that place is empty.
      LoadStadyCard(i, _nextRightScreenCardIndex);
      co_await engine::NextFrame();  // one card per frame
    }
  if (clickedScreenCardIndex < 0) {
    // Loading and speech count toward the display time: with a limit of 4 seconds and 1.5 gone,
    // 2.5 remain. A tap skips this wait.
    const float rest = ANSWER_SHOW_SECS - (Now() - shownAt);
    if (rest > 0) co_await engine::RealSeconds(rest);
    co_await engine::Until([rightPlaying] { return !rightPlaying(); });
  }

  ShowInfoMessage("", false);
  MoveExamCardAnimated(Stage::HideRightScreenCard);
  co_await engine::Until([this] { return !IsAnyScreenCardAnimationPlayed(); });
  // Unloaded only after it has flown out; the empty place is what AskQuestion fills next.
  if (StudyCard* right = CardAt(rightScreenCardIndex)) right->UnLoad();
  co_await engine::NextFrame();
}

engine::Sequence Exam::FinishExam() {
  // The last question may have let the screen sleep again, and the reward needs no touch.
  KeepScreenAwake();
  AdMan::Notify(AdMan::AdNotification::ExamFinished);
  // The final picture reuses the card that was just hidden, which the hide clip run backward then
  // brings in.
  if (StudyCard* right = CardAt(rightScreenCardIndex)) {
    right->UnLoad();
    // A copy, so changes made to the shown record do not reach the set's own.
    right->info = std::make_shared<StudyCardInfo>(currentCardSetInfo->mainCardInfo);
    right->Load();
  }
  MoveExamCardAnimated(Stage::ShowFinalScreenCard);
  co_await engine::Until([this] { return !IsAnyScreenCardAnimationPlayed(); });
  ShowInfoMessage(currentCardSetInfo->mainCardInfo.name(), true);

  starCount = 1;
  if (stars) {
    // The index has already moved past the last question, so here it is the number of questions
    // answered.
    starCount = StarCountFor(errorCount, currentExamCardInfoIndex, twoStarFailPercent);
    std::optional<int> slot;
    // Stored per set and language, before the wait for the star display, so leaving during it
    // keeps the result.
    MyPP::SetIntValue(LittleStars::StarsKey(cardSetId, MyLang::CurrentLanguageStr()), slot, starCount);
  }
  engine::Log::Info("Exam finished: " + std::to_string(currentExamCardInfoIndex) + " questions, " +
                    std::to_string(errorCount) + " with errors, " + std::to_string(starCount) + " stars");
  if (stars) {
    stars->ShowStars(static_cast<float>(starCount), true);
    co_await engine::Seconds(STARS_SECS);
  }
  if (!balloonGenerator) co_return;  // the final screen stays

  SetLongTapBackButton(true);  // popping balloons must not leave the screen
  balloonGenerator->StartBalloonGeneration();
  // The handle is tested every frame, so the wait also ends if the generator is destroyed.
  co_await engine::Until([this] { return !balloonGenerator || !balloonGenerator->isGeneratorWorking(); });
  if (stars) stars->HideStars(false);
  SetLongTapBackButton(false);
  LetScreenSleep();
  co_await engine::Seconds(LEAVE_DELAY_SECS);
  Levels::SelectLevel(Levels::MainMenu);
}

// ---- taps and buttons ----

void Exam::OnCardClicked(engine::SceneObject* go) {
  // The null check comes first so that an empty report does not restart the tap interval. A tap
  // that hits no card does restart it.
  if (!go || !MyUtils::IsTimeoutReached(cardClickTime, TAP_INTERVAL_SECS)) return;
  for (int i = 0; i < ScreenCardCount(); ++i)
    if (const StudyCard* card = CardAt(i); card && &card->Owner() == go->Parent()) {
      // Only noted here; the running phase decides whether it is an answer or a request to move
      // on.
      clickedScreenCardIndex = i;
      return;
    }
}

void Exam::SetLongTapBackButton(bool on) {
  if (!buttonBack) {
    engine::Log::Error("SetLongTapBackButton() buttonBack == null");
    return;
  }
  // On: a tap shows the hint, a hold leaves. Off: a tap leaves.
  buttonBack->longClickSecs = on ? LONG_TAP_EXIT_SECS : 0;
  buttonBack->functionName = on ? "OnBackClick" : "OnBackLongClick";
  if (on) buttonBack->functionNameLongClick = "OnBackLongClick";
}

void Exam::OnBackClick() {
  if (hintMessage) hintMessage->ShowButtonTimeout(HINT_SECS);
}

void Exam::OnBackLongClick() { Levels::SelectLevel(Levels::MainMenu); }

// Acts like a tap on the right card, so it also shortens the display of an answer.
void Exam::OnAutoExamClick() { clickedScreenCardIndex = rightScreenCardIndex; }

void Exam::OnAutoExamDoubleClick() {
  // Makes the completion check in ShowAnswer true after the current question, whatever its number.
  MaxExamCardCount = 0;
  clickedScreenCardIndex = rightScreenCardIndex;
  // During the reward this ends the balloons after the current pause, and FinishExam goes on to
  // the menu.
  if (balloonGenerator) balloonGenerator->generate = false;
}

}  // namespace app
