/*
 * Checks the audio, timing, shuffling, text and animation helpers of MyUtils, and the picture
 * aspect table of ImageAspects, against a simulated engine. Tests that need preferences, a scene
 * or a clock share the Utils fixture; the others call the helpers directly or build a world of
 * their own. Simulated time moves when a test calls Advance or Step, so expiry can be checked at
 * exact values. The sound volume and the aspect table are read once and then kept, so a test has
 * to set up preferences, files and log capture before the first call that reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>

#include "app/content/ImageAspects.h"
#include "app/content/MyUtils.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "app/settings/CoreWorld.h"

using app::MyUtils;

namespace {

// Stands in for decoded audio: a clip needs a length here, not samples, and the length decides
// when PlayClip's object goes away.
class FixedLength final : public engine::AudioData {
 public:
  explicit FixedLength(float secs) : _secs(secs) {}
  float LengthSecs() const override { return _secs; }

 private:
  float _secs;
};

std::shared_ptr<engine::AudioClip> Clip(std::string name, float secs) {
  return std::make_shared<engine::AudioClip>(std::move(name), std::make_shared<FixedLength>(secs));
}

class Utils : public ::testing::Test {
 protected:
  // PlaySound puts a missing listener on the camera, so the camera has to exist before the first
  // sound. The core member is already built when this body runs.
  Utils() { core.world->Create("Main Camera")->AddComponent<engine::Camera>(); }
  core_test::CoreWorld core;
};

TEST_F(Utils, ASoundPlaysOnTheListenersSourceScaledByTheGlobalVolume) {
  core.GetEngine().Prefs().SetFloat("Sound", 0.5f);
  engine::AudioSource* source = MyUtils::PlaySound(Clip("dog", 1), 0.8f, 1.2f);
  ASSERT_NE(source, nullptr);
  // 0.8 asked for times 0.5 global gives 0.4; the pitch is passed on unscaled.
  EXPECT_FLOAT_EQ(source->volume, 0.4f);
  EXPECT_FLOAT_EQ(source->pitch, 1.2f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NE(source->GetComponent<engine::AudioListener>(), nullptr);  // a listener was made on the camera
  EXPECT_EQ(MyUtils::PlaySound(Clip("cat", 1)), source);               // the shared source is reused
  EXPECT_EQ(MyUtils::PlaySound(nullptr), nullptr);
  // The limit applies to the scaled volume and is inclusive: 0.02 x 0.5 = 0.01 is already too
  // quiet.
  EXPECT_EQ(MyUtils::PlaySound(Clip("quiet", 1), 0.02f), nullptr);  // 0.01 or less plays nothing
}

TEST_F(Utils, AtGlobalVolumeZeroSoundsAreSilentButClipsStillPlay) {
  core.GetEngine().Prefs().SetFloat("Sound", 0);
  EXPECT_EQ(MyUtils::PlaySound(Clip("dog", 1)), nullptr);
  // The return value is the clip's length, so a caller can wait for it even when the global volume
  // is zero.
  EXPECT_FLOAT_EQ(MyUtils::PlayClip(Clip("click", 0.5f), false), 0.5f);
  engine::SceneObject* object = core.GetEngine().Find("PlayClip: click");
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->GetComponent<engine::AudioSource>()->IsPlaying());
  // The handle turns false once its object is destroyed, where the raw pointer would dangle. It
  // has to be taken while the object is alive.
  engine::Handle<engine::SceneObject> handle(object);
  core.world->Advance(0.6);
  EXPECT_FALSE(handle);  // destroyed after the clip's length
  EXPECT_EQ(MyUtils::PlayClip(nullptr, false), 0.0f);
}

// The first soundVolume call keeps 0.3, so 0.9 written straight to the preferences goes unnoticed.
// SetSoundVolume is the route that also reaches the store.
TEST_F(Utils, TheVolumeIsReadOnceAndAChangeIsStored) {
  core.GetEngine().Prefs().SetFloat("Sound", 0.3f);
  EXPECT_FLOAT_EQ(MyUtils::soundVolume(), 0.3f);
  core.GetEngine().Prefs().SetFloat("Sound", 0.9f);
  EXPECT_FLOAT_EQ(MyUtils::soundVolume(), 0.3f);
  MyUtils::SetSoundVolume(0.7f);
  EXPECT_FLOAT_EQ(core.GetEngine().Prefs().GetFloat("Sound"), 0.7f);
}

// Four steps of 0.5 bring the clock to 2.0, which equals the limit and leaves start alone. The
// fifth gives 2.5 > 2.0: the call returns true and moves start to 2.5, so the next period begins
// there.
TEST_F(Utils, TimeoutsNeedStrictlyMoreRealTimeThanTheLimit) {
  core.world->Clock()._step = 0.5;
  float start = 0;
  core.world->Advance(2.0);
  EXPECT_FALSE(MyUtils::IsTimeoutReached(start, 2.0f));
  EXPECT_EQ(start, 0.0f);
  core.world->Step();
  EXPECT_TRUE(MyUtils::IsTimeoutReached(start, 2.0f));
  EXPECT_EQ(start, 2.5f);
}

// The caller owns the counter. At 0 it fires at once; with a limit of 5, calls 2 to 6 stay silent
// and call 7 fires again.
TEST(MyUtils, AnIdleCountdownFiresEverySixthCallFromZero) {
  int idle = 0;
  std::vector<int> fired;
  for (int call = 1; call <= 13; ++call)
    if (MyUtils::CheckIdle(idle, 5)) fired.push_back(call);
  EXPECT_EQ(fired, (std::vector<int>{1, 7, 13}));
}

TEST(MyUtils, ShufflingIsAPermutationDrivenByTheSeed) {
  // Each run gets a fresh world, so the random generator starts from the given seed and not from
  // where the previous shuffle left it.
  auto shuffled = [](std::uint64_t seed) {
    testing_support::TestWorldOptions options;
    options.seed = seed;
    testing_support::TestWorld world(options);
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    MyUtils::Shuffle(list);
    return list;
  };
  auto a = shuffled(7);
  EXPECT_EQ(a, shuffled(7));
  EXPECT_NE(a, shuffled(8));
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // The lambda's worlds are gone by now, so this shuffle needs one of its own.
  testing_support::TestWorld world;
  std::vector<int> one{42};
  MyUtils::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{42});
}

// A Cyrillic letter takes two bytes in UTF-8, so three characters here are six bytes; a cut after
// three bytes would split the second letter.
TEST(MyUtils, TruncateCountsCharactersNotBytes) {
  EXPECT_EQ(MyUtils::Truncate("Собака", 3), "Соб");
  EXPECT_EQ(MyUtils::Truncate("dog", 3), "dog");
  EXPECT_EQ(MyUtils::Truncate("dog", 10), "dog");
  EXPECT_EQ(MyUtils::Truncate("dog", 0), "");
}

TEST_F(Utils, ChildrenAreDestroyedAndAnimationsPlayForwardOrBackward) {
  engine::SceneObject* parent = core.world->Create("parent");
  engine::Handle<engine::SceneObject> a(parent->CreateChild("a")), b(parent->CreateChild("b"));
  MyUtils::DestroyAllChilds(parent);
  core.world->Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);

  auto* animation = parent->AddComponent<engine::Animation>();
  auto clip = std::make_shared<engine::AnimationClip>("wave");
  clip->SetLength(2.0f);
  animation->AddClip(clip);
  // Starts disabled to show that PlayAnimation enables the component itself.
  animation->SetEnabled(false);
  EXPECT_EQ(MyUtils::PlayAnimation(animation, "wave", false), animation);
  EXPECT_TRUE(animation->Enabled());
  // Backward play runs at speed -1 from the clip's end, 2.0; from time 0 there would be nothing
  // left to play.
  EXPECT_EQ(animation->GetState("wave")->speed, -1.0f);
  EXPECT_EQ(animation->GetState("wave")->time, 2.0f);
  EXPECT_TRUE(animation->IsPlaying("wave"));
  MyUtils::PlayAnimation(animation, "wave", true);
  EXPECT_EQ(animation->GetState("wave")->speed, 1.0f);
  EXPECT_EQ(animation->GetState("wave")->time, 0.0f);
  EXPECT_EQ(MyUtils::PlayAnimation(nullptr, "", true), nullptr);
}

TEST(ImageAspects, TheTableIsReadOnceAndAMissingEntryIsSquare) {
  core_test::CoreWorldOptions options;
  options.repoLocalization = false;
  core_test::CoreWorld core(options);
  // Two entries survive. The later dog line replaces 1.5 with 1.25, spaces around cat are trimmed,
  // and its comma is no decimal mark, so 1,5 reads as 15. Cow has no value and pig no number, so
  // neither is counted.
  core.WriteAsset("jpg_aspects.txt",
                  "// pictures\nAnimalsHome/Images/dog = 1.5\n  AnimalsHome/Images/cat=1,5 \nAnimalsHome/Images/cow =\n"
                  "AnimalsHome/Images/pig = wide\nAnimalsHome/Images/dog = 1.25\n");
  // The table loads at the first Get, so capture has to start before it.
  engine::LogCapture log;
  EXPECT_FLOAT_EQ(app::ImageAspects::Get("AnimalsHome/Images/dog"), 1.25f);
  EXPECT_TRUE(log.HasLine("Loaded imageAspectTable. Count:2"));
  EXPECT_FLOAT_EQ(app::ImageAspects::Get("AnimalsHome/Images/cat"), 15.0f);
  EXPECT_FLOAT_EQ(app::ImageAspects::Get("AnimalsHome/Images/cow"), 1.0f);
  EXPECT_TRUE(log.HasLine("ERROR: Can't find aspect for: AnimalsHome/Images/cow"));
  EXPECT_EQ(log.Count("Loaded imageAspectTable. Count:2"), 1);
}

TEST(ImageAspects, AMissingTableIsLoggedAndEveryPictureIsSquare) {
  core_test::CoreWorld core;
  engine::LogCapture log;
  EXPECT_FLOAT_EQ(app::ImageAspects::Get("AnimalsHome/Images/dog"), 1.0f);
  EXPECT_TRUE(log.HasLine("ERROR: Can't load imageAspectTable: jpg_aspects"));
}

}  // namespace
