// The exam's rewards as the exam screen builds them: the row of stars and the balloons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ExamWorld.h"
#include "app/content/MyUtils.h"
#include "app/exam/Balloon.h"
#include "app/exam/BalloonExploder.h"
#include "app/exam/BalloonGenerator.h"
#include "app/exam/Star.h"
#include "app/exam/Stars.h"
#include "engine/animation/Animation.h"

using exam_test::ExamWorld;

namespace {

class RewardsTest : public ::testing::Test {
 protected:
  // Compares the whole path, so the name must be complete: "star_filled" does not count
  // "star_empty".
  int Played(std::string_view sound) const {
    const auto& played = w.world.Played();
    return static_cast<int>(std::count(played.begin(), played.end(), "Common/Sounds/" + std::string(sound)));
  }
  // Gives null while the star has not been made yet, which is how the tests see the stars arrive
  // one by one.
  app::Star* StarNamed(const std::string& name) {
    engine::SceneObject* o = w.world.GetEngine().Find("Stars/" + name);
    return o ? o->GetComponent<app::Star>() : nullptr;
  }
  // Balloons are children of the generator's object, so this counts those still alive, unlike
  // balloonCount, which counts those made.
  int Balloons() { return w.exam->balloonGenerator->Owner().ChildCount(); }

  ExamWorld w;
};

TEST_F(RewardsTest, StarsComeOneASecondTheEarnedOnesFilledAndLeaveLastFirstInSilence) {
  app::Stars& stars = *w.Open().stars;
  stars.ShowStars(2, true);
  EXPECT_TRUE(stars.IsWorking());
  EXPECT_NE(StarNamed("star0"), nullptr);
  EXPECT_EQ(StarNamed("star1"), nullptr);
  // Just past the one-second mark: the second star is there and the third is not due for almost
  // another second.
  w.world.Advance(1.05);
  EXPECT_NE(StarNamed("star1"), nullptr);
  EXPECT_EQ(StarNamed("star2"), nullptr);
  w.world.Advance(2.5);
  EXPECT_FALSE(stars.IsWorking());
  EXPECT_TRUE(StarNamed("star0")->isFilled);
  EXPECT_TRUE(StarNamed("star1")->isFilled);
  EXPECT_FALSE(StarNamed("star2")->isFilled);
  EXPECT_EQ(Played("star_filled"), 2);  // as each lands
  EXPECT_EQ(Played("star_empty"), 1);

  stars.HideStars(false);
  w.world.Advance(0.1);
  // The last star is already moving after 0.1 s while the first still waits its turn.
  EXPECT_TRUE(StarNamed("star2")->GetComponent<engine::Animation>()->IsPlaying());
  EXPECT_FALSE(StarNamed("star0")->GetComponent<engine::Animation>()->IsPlaying());
  w.world.Advance(3);
  EXPECT_FALSE(stars.IsWorking());
  // Still the three sounds from the stars' arrival, so hiding them added none.
  EXPECT_EQ(Played("star_filled") + Played("star_empty"), 3);
  EXPECT_NE(StarNamed("star0"), nullptr);  // hidden, not destroyed
}

TEST_F(RewardsTest, BalloonsRiseWhileTheTunePlaysAndAreGoneAboveTheScreen) {
  app::BalloonGenerator& generator = *w.Open().balloonGenerator;
  generator.StartBalloonGeneration();
  EXPECT_TRUE(generator.isGeneratorWorking());
  EXPECT_EQ(Played("reward_tune"), 1);
  // The tune lasts 1 s by the test world's default, which leaves 0.55 s for a pause that began
  // just before its end.
  w.world.Advance(1.55);  // the tune has ended; the pause then running has too
  EXPECT_FALSE(generator.isGeneratorWorking());
  const int made = generator.balloonCount;
  EXPECT_GE(made, 2);
  w.world.Advance(3);
  // No balloon was made after the generator stopped, and those already in the air have left.
  EXPECT_EQ(generator.balloonCount, made);
  EXPECT_EQ(Balloons(), 0);
}

TEST_F(RewardsTest, WithTheSoundOffTheBalloonsStillEndWithTheTunesTime) {
  // The volume is set before the scene opens. The generator must then end by the tune's length, as
  // no sound plays whose end it could wait for.
  app::MyUtils::SetSoundVolume(0);
  app::BalloonGenerator& generator = *w.Open().balloonGenerator;
  generator.StartBalloonGeneration();
  w.world.Advance(1.55);
  EXPECT_EQ(Played("reward_tune"), 0);
  EXPECT_FALSE(generator.isGeneratorWorking());
}

TEST_F(RewardsTest, ATouchedBalloonBurstsWithAPopAndIsGoneOnceItsConfettiIsOver) {
  app::BalloonGenerator& generator = *w.Open().balloonGenerator;
  generator.StartBalloonGeneration(false);
  // One frame is enough for the first balloon; stopping right after it keeps more from coming.
  w.world.Step();
  generator.StopBalloonGeneration();
  engine::SceneObject* balloon = w.world.GetEngine().Find("Balloons/Balloon_0");
  ASSERT_NE(balloon, nullptr);
  // The handle turns false once the object is destroyed. The plain pointer must not be used after
  // the world advances, as the balloon may be gone by then.
  engine::Handle<engine::SceneObject> alive(balloon);
  balloon->GetComponent<app::BalloonExploder>()->OnPress(true);
  balloon->GetComponent<app::BalloonExploder>()->OnPress(true);  // one burst
  // The burst balloon stops rising and its picture is hidden at once, but the object lives on for
  // the confetti: still there after 0.3 s, gone by 0.7 s.
  EXPECT_FALSE(balloon->GetComponent<app::Balloon>()->moveAndDie);
  EXPECT_FALSE(balloon->Find("Picture")->ActiveSelf());
  EXPECT_EQ(Played("pop"), 1);
  w.world.Advance(0.3);
  EXPECT_TRUE(alive);
  w.world.Advance(0.4);
  EXPECT_FALSE(alive);
}

}  // namespace
