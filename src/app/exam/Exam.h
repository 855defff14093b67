#pragma once
// The exam: several study cards of the chosen set on screen at once (the StudyCard components
// among this object's children, in scene order); the card asked for is named by its question
// sound, repeated every repeatQuestionSecs, until the child taps it. A wrong tap marks the tapped
// card with the error sign and plays the wrong sound; the right tap plays a praise phrase, brings
// the card to the middle and plays its name and sound; then the next cards fly in. After the last
// question the set's own card is shown with its name, the result comes as one to three stars
// (stored per set and language under LittleStars::StarsKey), balloons rise, and the app goes back to the main
// menu. A set with fewer than MIN_EXAM_CARDS cards in the current language has no exam.
//
// The screen stays awake from the start of each question and at the end; the system's own sleep
// setting comes back after the third unanswered question sound and after the balloons.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Sequence.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace engine

namespace app {

class BalloonGenerator;
class CardSetInfo;
class ExamLayout;
class MyButton;
class MyLabel;
class Stars;
class StudyCard;
class StudyCardInfo;

class Exam : public engine::Component {
 public:
  enum class ExamCardStages : std::int32_t {
    ShowStudyCards = 0,
    HideStudyCards = 1,
    ShowRightScreenCard = 2,
    HideRightScreenCard = 3,
    ShowFinalScreenCard = 4,
  };
  static constexpr int MIN_EXAM_CARDS = 2;
  static constexpr float TAP_INTERVAL_SECS = 0.5f;  // taps on the cards count at most this often
  static constexpr float LONG_TAP_EXIT_SECS = 3;
  static constexpr float HINT_SECS = 1.8f;
  static constexpr float NAME_DELAY_SECS = 0.3f;  // after the praise, before the card's name
  static constexpr float ANSWER_SHOW_SECS = 2;    // the right card shows at least this long
  static constexpr float STARS_SECS = 2;
  static constexpr float LEAVE_DELAY_SECS = 2;
  static constexpr int QUESTIONS_BEFORE_SLEEP = 3;  // unanswered question sounds kept awake for

  // ---- set in the scene ----
  std::vector<engine::Handle<StudyCard>> screenCards;  // filled when the exam starts
  std::shared_ptr<engine::AudioClip> soundWrong;
  engine::Handle<BalloonGenerator> balloonGenerator;  // optional
  engine::Handle<Stars> stars;                        // optional
  int MaxExamCardCount = 12;
  int twoStarFailPercent = 40;  // errors allowed for two stars, percent of the questions asked
  int repeatQuestionSecs = 10;
  engine::Handle<MyButton> hintMessage;
  engine::Handle<engine::SceneObject> objSocialNetwork;  // optional; hidden
  engine::Handle<MyLabel> infoLabel;
  engine::Handle<MyButton> buttonBack;
  engine::Handle<ExamLayout> layout;  // places the cards; optional

  // ---- kept by the component ----
  int rightScreenCardIndex = 0;
  int currentExamCardInfoIndex = 0;  // the question; after a question, the questions answered
  int clickedScreenCardIndex = -1;   // the last accepted tap; -1 none
  std::vector<std::shared_ptr<engine::AudioClip>> answersRight;  // praise phrases
  std::vector<std::shared_ptr<StudyCardInfo>> examCardInfos;     // the questions, in order
  static int starCount;  // the result of the last finished exam
  std::unique_ptr<CardSetInfo> currentCardSetInfo;
  engine::Vector2 savedScreenResolution{0, 0};
  std::string cardSetId;
  int ignoreScreenCardIndex = -1;  // left out of the duplicate check
  int ignoreExamCardIndex = -1;    // the previous question's card
  float cardClickTime = -1;        // real time of the last accepted tap
  int errorCount = 0;              // questions with at least one wrong tap

  Exam();
  ~Exam() override;

  // Whether a set offers the exam in the current language.
  static bool IsExamAvailable(const CardSetInfo& set);
  // The result of an exam of `questionCount` questions of which `errorCount` had a wrong tap.
  static int StarCountFor(int errorCount, int questionCount, int twoStarFailPercent);
  // A praise phrase of `count` other than `last` (the only one when there is one).
  static int NextPraiseIndex(int count, int last);

  void FillExamCardInfoList();
  // Starts the stage's moves on every screen card; the longest of them in seconds.
  float MoveExamCardAnimated(ExamCardStages stage);
  void UnloadExamCards();
  // The indexes of examCardInfos that may be drawn as a distractor now. The rules, from the most
  // to the least important: not the question itself, not a card of the question's name, not a
  // card of the question's exam category, not the previous question's card, not a card already
  // on screen (when the set has enough cards). When no card passes them all, the least important
  // rules are dropped one by one, so a card is always found in a set that is not empty.
  const std::vector<int>& DistractorCandidates();
  // A distractor drawn at random among DistractorCandidates; null for an empty set.
  std::shared_ptr<StudyCardInfo> GetUniqueStudyCardInfo();
  void LoadStadyCard(int screenCardIdx, int rightScreenCardIdx);
  bool IsAnyScreenCardAnimationPlayed() const;
  void ShowInfoMessage(std::string_view message, bool show);
  void SetLongTapBackButton(bool on);

  // ---- bound in the scene ----
  void OnCardClicked(engine::SceneObject* go);
  void OnBackClick();
  void OnBackLongClick();
  void OnAutoExamClick();
  void OnAutoExamDoubleClick();

  std::string_view TypeName() const override { return "Exam"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Sequence PlayExamCards();
  // One question: the cards fly in, the question sounds until the right card is tapped.
  engine::Sequence AskQuestion();
  // The praise, the right card in the middle with its name and sound, the next cards prepared.
  engine::Sequence ShowAnswer();
  // The set's own card, the stars, the balloons and back to the menu.
  engine::Sequence FinishExam();
  void MarkWrongAnswer(int screenCardIdx);
  StudyCard* CardAt(int index) const;
  int ScreenCardCount() const { return static_cast<int>(screenCards.size()); }
  engine::AudioSource* OwnAudioSource();
  void KeepScreenAwake();
  void LetScreenSleep();
  void LayOutCards();

  int _lastRightIdx = -1;  // the praise phrase played last
  // Kept by the sequence.
  bool _isCompleted = false;
  int _lastErrorExamCardIndex = -1;
  int _nextRightScreenCardIndex = 0;
  bool _screenKeptAwake = false;
  std::vector<int> _candidates;  // reused by DistractorCandidates
};

}  // namespace app
