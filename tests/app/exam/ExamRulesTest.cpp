// The exam's rules on their own: the stars a result earns, the choice of a praise phrase, and
// which cards may be drawn as distractors (including the sets in which no card passes every rule,
// where the draw used to go on for ever).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/content/StudyCardInfo.h"
#include "app/exam/Exam.h"
#include "app/study/StudyCard.h"
#include "support/NamedCase.h"
#include "support/TestWorld.h"

using app::Exam;

namespace {

using testing_support::PrintTo;

TEST(ExamStars, ThreeForAtMostOneErrorTwoWithinTheErrorShareOneBeyond) {
  // {questions, errors, stars} with twoStarFailPercent 40: 12 x 40 / 100 = 4, 5 x 40 / 100 = 2.
  const struct {
    int questions, errors, stars;
  } cases[] = {{12, 0, 3}, {12, 1, 3}, {12, 2, 2}, {12, 3, 2}, {12, 4, 2}, {12, 5, 1}, {12, 6, 1},
               {5, 0, 3},  {5, 1, 3},  {5, 2, 2},  {5, 3, 1},  {5, 4, 1},  {5, 5, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(Exam::StarCountFor(c.errors, c.questions, 40), c.stars) << c.errors << " of " << c.questions;
}

TEST(ExamPraise, APhraseOtherThanTheLastOneAndTheOnlyOneWhenThereIsOne) {
  testing_support::TestWorld world;  // the engine's random generator
  for (int i = 0; i < 50; ++i) {
    const int last = i % 3;
    const int next = Exam::NextPraiseIndex(3, last);
    EXPECT_NE(next, last);
    EXPECT_GE(next, 0);
    EXPECT_LT(next, 3);
  }
  EXPECT_EQ(Exam::NextPraiseIndex(1, 0), 0);
  EXPECT_EQ(Exam::NextPraiseIndex(1, -1), 0);
  EXPECT_EQ(Exam::NextPraiseIndex(0, -1), -1);
}

struct Card {
  const char* key;  // "key|variant": the variant shares the key's name
  const char* category = "";
};

struct DistractorCase {
  const char* name;
  std::vector<Card> cards;
  int question;                 // currentExamCardInfoIndex
  int previous;                 // ignoreExamCardIndex
  std::vector<int> onScreen;    // the card each screen place shows; -1: none loaded
  int ignoreScreen;             // ignoreScreenCardIndex
  std::vector<int> candidates;  // what may be drawn
};

class Distractors : public ::testing::TestWithParam<DistractorCase> {};

TEST_P(Distractors, AreDrawnFromTheCardsThatPassTheMostImportantRules) {
  const DistractorCase& c = GetParam();
  testing_support::TestWorld world;
  Exam* exam = world.Create("Exam")->AddComponent<Exam>();
  for (const Card& card : c.cards) {
    auto info = std::make_shared<app::StudyCardInfo>(card.key);
    info->examCategory = card.category;
    exam->examCardInfos.push_back(info);
  }
  for (size_t k = 0; k < c.onScreen.size(); ++k) {
    auto* place = world.Create("examCard" + std::to_string(k), &exam->Owner())->AddComponent<app::StudyCard>();
    if (c.onScreen[k] >= 0) {
      place->info = exam->examCardInfos[static_cast<size_t>(c.onScreen[k])];
      place->isLoaded = true;
    }
    exam->screenCards.emplace_back(place);
  }
  exam->currentExamCardInfoIndex = c.question;
  exam->ignoreExamCardIndex = c.previous;
  exam->ignoreScreenCardIndex = c.ignoreScreen;

  EXPECT_EQ(exam->DistractorCandidates(), c.candidates);
  const auto drawn = exam->GetUniqueStudyCardInfo();
  ASSERT_NE(drawn, nullptr);
  const auto at = std::find(exam->examCardInfos.begin(), exam->examCardInfos.end(), drawn) - exam->examCardInfos.begin();
  EXPECT_NE(std::find(c.candidates.begin(), c.candidates.end(), at), c.candidates.end());
}

const std::vector<Card> FIVE = {{"dog"}, {"cat"}, {"cow"}, {"pig"}, {"goat"}};
const std::vector<Card> DEER = {{"moose", "deer"}, {"deer", "deer"}, {"wolf"}, {"fox"}};
const std::vector<int> NONE = {-1, -1, -1, -1};

INSTANTIATE_TEST_SUITE_P(
    Exam, Distractors,
    ::testing::Values(
        DistractorCase{"AnyOtherCard", FIVE, 0, -1, NONE, -1, {1, 2, 3, 4}},
        DistractorCase{"NotThePreviousQuestion", FIVE, 1, 0, NONE, -1, {2, 3, 4}},
        DistractorCase{"NotACardOfTheQuestionsName", {{"duck"}, {"duck|2"}, {"cat"}, {"cow"}}, 0, -1, NONE, -1, {2, 3}},
        DistractorCase{"NotALookAlike", DEER, 0, -1, NONE, -1, {2, 3}},
        DistractorCase{"NotACardOnScreen", FIVE, 0, -1, {1, 2, -1, -1}, -1, {3, 4}},
        DistractorCase{"ButThePlaceLeftOutMayRepeat", FIVE, 0, -1, {1, 2, -1, -1}, 0, {1, 3, 4}},
        DistractorCase{"FewerCardsThanPlacesMayRepeat", {{"dog"}, {"cat"}, {"cow"}}, 0, -1, {1, -1, -1, -1}, -1, {1, 2}},
        // No card passes every rule: the least important ones give way.
        DistractorCase{"EveryOtherCardOnScreen", {{"dog"}, {"cat"}, {"cow"}, {"pig"}}, 0, 1, {2, 3, 1, -1}, -1, {2, 3}},
        DistractorCase{"OnlyThePreviousQuestionLeft", {{"dog"}, {"cat"}}, 0, 1, {-1, -1, -1, -1}, -1, {1}},
        DistractorCase{"OnlyLookAlikesLeft", {{"moose", "deer"}, {"deer", "deer"}}, 0, -1, NONE, -1, {1}},
        DistractorCase{"OnlyCardsOfTheSameName", {{"duck"}, {"duck|2"}}, 0, -1, NONE, -1, {1}},
        DistractorCase{"ASetOfOneCard", {{"dog"}}, 0, -1, NONE, -1, {0}}),
    testing_support::CaseName());

}  // namespace
