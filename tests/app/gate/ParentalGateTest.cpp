/*
 * Drives a digit-entry gate in front of a link through simulated taps, typing and the back key,
 * and checks what opens and when. GateWorld holds the opener, the popup and the list of outcomes,
 * and time moves only when a test steps or advances it. LogCapture sees a link being opened as an
 * "OpenURL: " line, so a test must create the capture before the action it watches. The answer
 * table feeds one shared test body that waits and checks according to the expected outcome. The
 * last tests cover the lock that follows repeated wrong answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "GateWorld.h"
#include "app/localization/MyLang.h"
#include "app/ui/MyPopup.h"
#include "app/ui/MyPopupOpener.h"
#include "engine/Log.h"
#include "support/NamedCase.h"

using gate_test::GateWorld;

namespace {

using testing_support::PrintTo;

constexpr const char* LINK = "https://a.example/dog";

struct WordCase {
  const char* name;
  app::LangCode language;
  const char* digit;
  const char* word;
};

class DigitWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(DigitWordTest, ADigitIsAskedAsItsWordInTheCurrentLanguage) {
  const WordCase& c = GetParam();
  // The world comes first because the language is kept in the preference store of the running
  // engine, so SetLanguage needs one to write to.
  study_test::StudyWorld world;
  app::MyLang::SetLanguage(c.language);
  EXPECT_EQ(app::ParentalGate::DigitName(c.digit), c.word);
}

INSTANTIATE_TEST_SUITE_P(Languages, DigitWordTest,
                         ::testing::Values(WordCase{"English", app::LangCode::EN, "7", "seven"},
                                           WordCase{"Russian", app::LangCode::RU, "2", "два"},
                                           WordCase{"Ukrainian", app::LangCode::UK, "5", "п’ять"},
                                           WordCase{"German", app::LangCode::DE, "0", "null"},
                                           WordCase{"French", app::LangCode::FR, "8", "huit"},
                                           WordCase{"Spanish", app::LangCode::ES, "9", "nueve"},
                                           WordCase{"Polish", app::LangCode::PL, "6", "sześć"},
                                           WordCase{"NotADigit", app::LangCode::EN, "x", "???"},
                                           WordCase{"TwoDigits", app::LangCode::RU, "10", "???"},
                                           WordCase{"Nothing", app::LangCode::DE, "", "???"}),
                         testing_support::CaseName());

TEST(ParentalGateChallenge, NeverRepeatsADigitShowsTheWordsAndComesFromTheSeed) {
  std::vector<std::string> first;
  for (int run = 0; run < 2; ++run) {
    // A new world per run starts the random source from the same point again, which is what makes
    // the comparison between the runs meaningful.
    GateWorld world;
    world.OpenGate(LINK);
    app::ParentalGate* gate = world.Gate();
    ASSERT_NE(gate, nullptr);
    ASSERT_EQ(gate->digits.size(), 3u);
    // A set drops duplicates, so three digits with a repeat, such as 4, 4, 7, would give a size of
    // 2.
    EXPECT_EQ(std::set<std::string>(gate->digits.begin(), gate->digits.end()).size(), 3u);
    EXPECT_EQ(gate->digitsToEnter->text, gate->GetDigitName(0) + ", " + gate->GetDigitName(1) + ", " + gate->GetDigitName(2));
    if (run == 0) first = gate->digits;
    else EXPECT_EQ(gate->digits, first);  // one seed, one challenge
  }
}

TEST(ParentalGateChallenge, TenDigitsAreEveryDigitOnce) {
  GateWorld world;
  app::MyPopup* popup = app::MyPopupOpener::Create(app::MakeParentalGateTemplate(), nullptr);
  ASSERT_NE(popup, nullptr);
  auto* gate = popup->GetComponent<app::ParentalGate>();
  // The count is changed after the popup is created but before the first step, and the ten digits
  // read below show that the challenge is drawn late enough to honour it.
  gate->digitCount = 10;
  world.Step();
  std::vector<std::string> digits = gate->digits;
  // The challenge comes in random order, so a sorted copy is compared. One-character strings sort
  // in numeric order, and a repeated digit would push another one out of the list.
  std::sort(digits.begin(), digits.end());
  EXPECT_EQ(digits, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

// ---- answers ----

enum class Outcome { Accepted, Wrong, Cancelled };

// One way of answering the gate. The action gets the right digits in the asked order and decides
// what to do with them; the outcome selects both the waiting time and the checks.
struct AnswerCase {
  const char* name;
  std::function<void(GateWorld&, const std::string& answer)> answer;
  Outcome outcome;
};

// Works on its own copy. The digits of a challenge all differ, so the reversed text is never the
// right answer: "472" becomes "274".
std::string Reversed(std::string s) {
  std::reverse(s.begin(), s.end());
  return s;
}

class AnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTest, TheRightDigitsOpenTheLinkHalfASecondAfterAcceptanceAndNothingElseDoes) {
  const AnswerCase& c = GetParam();
  GateWorld world;
  engine::LogCapture log;
  world.OpenGate(LINK);
  // Copied, because a wrong answer replaces the digits inside the gate.
  const std::vector<std::string> challenge = world.Gate()->digits;
  // Forgets the sounds of opening the gate, so that the count below covers the answer alone.
  world.ClearPlayed();
  c.answer(world, world.Gate()->GetDigitsString());
  if (c.outcome == Outcome::Accepted) {
    // Stops on the frame in which the outcome arrives, so that the link delay below is measured
    // from acceptance. The limit of 60 frames ends the loop if no outcome comes.
    for (int frame = 0; frame < 60 && world.outcomes->received.empty(); ++frame) world.Step();
  } else {
    // A wrong answer is judged only after the answer delay, hence the longer wait. A cancelled
    // gate is looked at after 0.1 seconds, while the popup still exists and can report that it is
    // closing.
    world.Advance(c.outcome == Outcome::Wrong ? app::ParentalGate::ANSWER_DELAY_SECS + 0.15 : 0.1);  // judged, or closing
  }
  switch (c.outcome) {
    case Outcome::Accepted:
      EXPECT_EQ(world.outcomes->received, std::vector<std::string>{"ParentalGateAccept"});
      // Looks 0.05 seconds before the link is due, then moves 0.1 seconds on, which lands 0.05
      // seconds after it.
      world.Advance(world.opener->openUrlDelay - 0.05);
      EXPECT_FALSE(log.HasLine(std::string("OpenURL: ") + LINK));
      world.Advance(0.1);
      EXPECT_EQ(log.Count(std::string("OpenURL: ") + LINK), 1);
      break;
    case Outcome::Wrong:
      EXPECT_TRUE(world.outcomes->received.empty());
      EXPECT_EQ(world.Entered(), "");
      EXPECT_NE(world.Gate()->digits, challenge);  // fresh digits
      EXPECT_EQ(std::count(world.Played().begin(), world.Played().end(), "Common/Sounds/wrong"), 1);
      EXPECT_FALSE(world.Gate()->GetComponent<app::MyPopup>()->IsClosing());
      break;
    case Outcome::Cancelled:
      EXPECT_EQ(world.outcomes->received, std::vector<std::string>{"ParentalGateCancel"});
      ASSERT_NE(world.Gate(), nullptr);
      EXPECT_TRUE(world.Gate()->GetComponent<app::MyPopup>()->IsClosing());
      // Cancelling has to clear the remembered link, or a later acceptance could still open it.
      EXPECT_EQ(world.opener->_url, "");
      break;
  }
  // Two more seconds would reveal a late or second opening, and give a closing popup time to
  // disappear. Only the wrong answer leaves the gate on screen for another try.
  world.Advance(2);
  EXPECT_EQ(log.Count(std::string("OpenURL: ") + LINK), c.outcome == Outcome::Accepted ? 1 : 0);
  EXPECT_EQ(world.Gate() == nullptr, c.outcome != Outcome::Wrong);  // closed and gone
}

// The wrong typed answer repeats the first digit in place of the third, so "472" is typed as
// "474": two digits are right and the last is certain to be wrong.
INSTANTIATE_TEST_SUITE_P(
    Gate, AnswerTest,
    ::testing::Values(
        AnswerCase{"RightDigitsTapped", [](GateWorld& w, const std::string& a) { w.TapDigits(a); }, Outcome::Accepted},
        AnswerCase{"RightDigitsTyped", [](GateWorld& w, const std::string& a) { w.Type(a); }, Outcome::Accepted},
        AnswerCase{"AnExtraTapWhileJudged",
                   [](GateWorld& w, const std::string& a) {
                     w.TapDigits(a);
                     // Takes 0 unless the answer holds it, then 1 unless the answer holds that
                     // too, and otherwise 2. For "407" the extra tap is 1.
                     const char other = static_cast<char>('0' + (a.find('0') == std::string::npos ? 0 : a.find('1') == std::string::npos ? 1 : 2));
                     w.Tap(std::string("digit") + other);
                     w.Advance(0.1);
                     // The fourth digit is shown, yet the case still expects acceptance, so a tap
                     // made during the answer delay must not spoil a complete answer.
                     EXPECT_EQ(w.Entered(), a + other);
                   },
                   Outcome::Accepted},
        AnswerCase{"RightDigitsInAnotherOrder", [](GateWorld& w, const std::string& a) { w.TapDigits(Reversed(a)); },
                   Outcome::Wrong},
        AnswerCase{"WrongDigitTyped", [](GateWorld& w, const std::string& a) { w.Type(a.substr(0, 2) + a.substr(0, 1)); },
                   Outcome::Wrong},
        AnswerCase{"CloseControl", [](GateWorld& w, const std::string&) { w.Tap("buttonCancel"); }, Outcome::Cancelled},
        AnswerCase{"BackKey", [](GateWorld& w, const std::string&) { w.PressBack(); }, Outcome::Cancelled}),
    testing_support::CaseName());

// Guards against a link surviving its own gate: the first is cancelled, the second passed, and
// only the second may reach the log.
TEST(ParentalGateOpener, ACancelledLinkNeverOpensWhenALaterGateForAnotherOneIsPassed) {
  GateWorld world;
  engine::LogCapture log;
  world.OpenGate("https://a.example/first");
  world.Tap("buttonCancel");
  world.Advance(1);
  world.OpenGate("https://a.example/second");
  world.TapDigits(world.Gate()->GetDigitsString());
  // Long enough for the answer delay and the link delay together.
  world.Advance(1.5);
  EXPECT_FALSE(log.Contains("OpenURL: https://a.example/first"));
  EXPECT_EQ(log.Count("OpenURL: https://a.example/second"), 1);
}

// A child tapping at random: a thousand taps on the keypad, some quick, some slow.
TEST(ParentalGateLock, AThousandRandomTapsNeverOpenTheLink) {
  GateWorld world;
  engine::LogCapture log;
  world.OpenGate(LINK);
  // A fixed seed repeats the same taps on each run with a given standard library. The
  // distributions may turn the same seed into other values in another library.
  std::mt19937 taps(20240607);
  std::uniform_int_distribution<int> key(0, 9);
  // Pauses stay below 0.6 seconds, far short of the 30 seconds without a tap that would end the
  // lock.
  std::uniform_real_distribution<double> pause(0.0, 0.6);
  for (int i = 0; i < 1000; ++i) {
    world.Tap("digit" + std::to_string(key(taps)));
    world.Advance(pause(taps));
  }
  world.Advance(2);
  EXPECT_FALSE(log.Contains("OpenURL"));
  EXPECT_TRUE(world.outcomes->received.empty());
  // Three wrong answers (the first challenge and one after each), then a lock that every
  // further tap renewed.
  int challenges = 0;
  // The comparison adds 1 for each matching line and 0 for the others.
  for (const std::string& line : log.Lines()) challenges += line.starts_with("* ParentalGate: digits ");
  EXPECT_EQ(challenges, 4);
  EXPECT_TRUE(app::ParentalGateLock::IsLocked());
}

TEST(ParentalGateLock, AGrownUpWhoWaitsWithoutTappingGetsThreeMoreTries) {
  GateWorld world;
  world.OpenGate(LINK);
  // Enters the digits backwards and waits a second, so the answer has been judged and the next
  // challenge is in place before the next call reads it.
  const auto answerWrongly = [&world] {
    world.TapDigits(Reversed(world.Gate()->GetDigitsString()));
    world.Advance(1);
  };
  // Three wrong answers in a row lock the gate for 30 seconds.
  answerWrongly();
  answerWrongly();
  // Two wrong answers are still allowed; the third one locks.
  ASSERT_FALSE(app::ParentalGateLock::IsLocked());
  answerWrongly();
  ASSERT_TRUE(app::ParentalGateLock::IsLocked());
  EXPECT_LT(world.Gate()->keypad->alpha, 1);
  // The challenge drawn after the third wrong answer stays through the lock, so this text is still
  // the right answer when it is entered again below.
  const std::string answer = world.Gate()->GetDigitsString();
  world.TapDigits(answer);  // refused, and the wait starts again
  EXPECT_EQ(world.Entered(), "");
  // 29 seconds is just short of the 30-second lock, and the further 1.5 seconds bring the wait to
  // 30.5, just past it.
  world.Advance(29);
  EXPECT_TRUE(app::ParentalGateLock::IsLocked());
  world.Advance(1.5);
  ASSERT_FALSE(app::ParentalGateLock::IsLocked());
  // The keypad's opacity shows the lock to the user, so it must return to full when the lock ends.
  EXPECT_FLOAT_EQ(world.Gate()->keypad->alpha, 1);
  world.TapDigits(answer);
  world.Advance(1);
  EXPECT_EQ(world.outcomes->received, std::vector<std::string>{"ParentalGateAccept"});
}

}  // namespace
