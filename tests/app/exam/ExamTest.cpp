// The exam sequence on the scene the app builds: taps, wrong answers, the question's repeats and
// the screen's sleep, and a whole exam to its stars and back to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ExamWorld.h"
#include "app/ads/AdMan.h"
#include "app/exam/ExamLayout.h"
#include "engine/PreferenceStore.h"
#include "engine/Screen.h"

using exam_test::ExamWorld;

namespace {

// The fixture keeps one ExamWorld per test, so the played sounds and the scene start afresh each
// time. Tests act through the exam's own click handlers, then step or advance the world before
// they check the effect.
class ExamTest : public ::testing::Test {
 protected:
  // Matches any part of the path and counts over the whole test, so callers compare totals, not
  // what is new since the last check.
  int Count(std::string_view part) const {
    const auto& played = w.world.Played();
    return static_cast<int>(std::count_if(played.begin(), played.end(),
                                          [&](const std::string& s) { return s.find(part) != std::string::npos; }));
  }
  int Questions() const { return Count("/Questions/"); }
  // Steps until the question has sounded once more (at most `secs`).
  void UntilAsked(double secs = 5) {
    const int before = Questions();
    // Time is counted in frames at 60 a second: the default 5 seconds allow 300 steps.
    for (int i = 0; i < secs * 60 && Questions() == before; ++i) w.world.Step();
    // A failed ASSERT leaves only this helper. The calling test runs on, already marked as failed.
    ASSERT_GT(Questions(), before) << "no question was asked";
  }
  int SleepTimeout() { return w.world.GetEngine().SleepTimeout(); }

  ExamWorld w;
};

TEST_F(ExamTest, ATapWhileTheCardsFlyInIsTheAnswerOnceTheyLand) {
  app::Exam& exam = w.Open();
  // The cards load one a frame, then fly in.
  for (int i = 0; i < 10 && !exam.IsAnyScreenCardAnimationPlayed(); ++i) w.world.Step();
  ASSERT_TRUE(exam.IsAnyScreenCardAnimationPlayed());
  const int right = exam.rightScreenCardIndex;
  exam.OnCardClicked(w.TapArea(right));
  w.world.Advance(1.5);
  EXPECT_EQ(Questions(), 0);  // answered before it was asked
  EXPECT_EQ(exam.layout->PoseOf(right), app::ExamLayout::Pose::Middle);
  EXPECT_EQ(Count("/Exam/Right/"), 1);
}

TEST_F(ExamTest, TapsCountOnceEveryHalfSecondAndAQuestionWithWrongTapsIsOneError) {
  app::Exam& exam = w.Open();
  UntilAsked();
  const int right = exam.rightScreenCardIndex;
  // Two different wrong cards out of the four on screen: with the right one at 3, these are 0 and
  // 1.
  const int a = (right + 1) % 4, b = (right + 2) % 4;
  exam.OnCardClicked(w.TapArea(a));
  w.world.Step();
  EXPECT_TRUE(w.Card(a).IsCardAlreadyMarkedAsError());
  w.world.Advance(0.3);
  exam.OnCardClicked(w.TapArea(b));  // too soon: not taken
  w.world.Step();
  EXPECT_FALSE(w.Card(b).IsCardAlreadyMarkedAsError());
  // About 0.63 s after the first tap but only 0.32 s after the refused one, so the next tap is
  // taken only if a refused tap does not restart the half second.
  w.world.Advance(0.3);
  exam.OnCardClicked(w.TapArea(b));
  w.world.Step();
  EXPECT_TRUE(w.Card(b).IsCardAlreadyMarkedAsError());
  w.world.Advance(0.6);
  exam.OnCardClicked(w.TapArea(a));  // marked already: no second wrong sound
  w.world.Step();
  EXPECT_EQ(Count("Common/Sounds/wrong"), 2);
  // Two cards were marked wrong, yet the count rises once for each question, not for each card.
  EXPECT_EQ(exam.errorCount, 1);

  w.world.Advance(0.6);
  exam.OnCardClicked(w.TapArea(right));
  UntilAsked(10);  // the next question
  w.world.Advance(0.6);
  // The right card's index is read again, because the new question has its own.
  exam.OnCardClicked(w.TapArea((exam.rightScreenCardIndex + 1) % 4));
  w.world.Step();
  EXPECT_EQ(exam.errorCount, 2);
}

TEST_F(ExamTest, AnUnansweredQuestionRepeatsAndTheScreenMaySleepAfterItsThirdTime) {
  w.Open();
  UntilAsked();
  EXPECT_EQ(SleepTimeout(), engine::Screen::NEVER_SLEEP);
  // With 10 seconds or so between repeats, 19 seconds hold one repeat and 21 hold two.
  w.world.Advance(19);
  EXPECT_EQ(Questions(), 2);
  EXPECT_EQ(SleepTimeout(), engine::Screen::NEVER_SLEEP);
  w.world.Advance(2);
  EXPECT_EQ(Questions(), 3);
  EXPECT_EQ(SleepTimeout(), engine::Screen::SYSTEM_SETTING);
  // The question goes on repeating after the screen has been allowed to sleep.
  w.world.Advance(10);
  EXPECT_EQ(Questions(), 4);
}

TEST_F(ExamTest, ASmallSetAsksEachCardOnceThenStoresItsStarsAndGoesBackToTheMenuAfterTheBalloons) {
  app::Exam& exam = w.Open();
  bool sawStars = false, sawBalloon = false;
  int asked = 0;
  for (int i = 0; i < 120 * 60 && w.SceneIndex() == 2; ++i) {
    // An automatic answer every 30 frames, which is the half second that must pass between taps.
    // The loop gives up after 120 simulated seconds.
    if (i % 30 == 0) exam.OnAutoExamClick();
    // Read before the step, since that step may load the menu and destroy the exam. The last value
    // read is the one checked below.
    asked = exam.currentExamCardInfoIndex;
    w.world.Step();  // the exam is gone once the menu is loaded
    if (w.SceneIndex() != 2) break;
    // Stars and balloons are looked for in each frame, as neither can be found once the menu has
    // replaced the scene.
    sawStars = sawStars || w.world.GetEngine().Find("Stars/star2");
    sawBalloon = sawBalloon || w.world.GetEngine().Find("Balloons/Balloon_0");
  }
  EXPECT_EQ(w.SceneIndex(), 0);
  EXPECT_EQ(app::Exam::starCount, 3);
  // The default of -1 tells a result that was never stored from a stored zero.
  EXPECT_EQ(w.world.GetEngine().Prefs().GetInt("stars:AnimalsHome-EN", -1), 3);
  EXPECT_EQ(asked, static_cast<int>(exam_test::HOME.size()));
  EXPECT_TRUE(sawStars);
  EXPECT_TRUE(sawBalloon);
  EXPECT_TRUE(app::AdMan::interstitialScheduled());
  EXPECT_EQ(SleepTimeout(), engine::Screen::SYSTEM_SETTING);
}

}  // namespace
