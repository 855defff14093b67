/*
 * Checks how an AudioSource starts, reports and ends its sounds, with and without an audio device.
 * Without one, the clip's length, the pitch and real time decide how long it counts as playing.
 * With one, the tests read the voices recorded by FakeAudioDevice and also write to them, acting
 * as the sound hardware. Frames run only when a test calls FakeWorld::Step, so expectations are
 * exact frame counts or states read between steps.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/fakes/FakeBackend.h"
#include "support/NamedCase.h"

using namespace engine;
using fakes::FakeAudioData;
using fakes::FakeWorld;

namespace {

using testing_support::PrintTo;

std::shared_ptr<AudioClip> MakeClip(float lengthSecs, std::string name = "clip") {
  return std::make_shared<AudioClip>(std::move(name), std::make_shared<FakeAudioData>(lengthSecs));
}

// Frames of a quarter second keep every time exact.
struct SilentCase {
  const char* name;
  float lengthSecs;
  float pitch;
  float timeScale;
  int framesPlaying;
};

class AudioWithoutDevice : public testing::TestWithParam<SilentCase> {};

TEST_P(AudioWithoutDevice, AClipCountsAsPlayingForItsLengthOnTheRealClock) {
  const SilentCase& c = GetParam();
  FakeWorld world({.frameSecs = 0.25});
  world.Step();
  auto* source = world.Create("Speaker")->AddComponent<AudioSource>();
  source->clip = MakeClip(c.lengthSecs);
  source->pitch = c.pitch;
  Time::SetTimeScale(c.timeScale);
  source->Play();
  int playing = 0;
  // The limit of 100 ends the loop for a sound that never stops, so the check below fails instead
  // of the run hanging.
  while (source->IsPlaying() && playing < 100) {
    world.Step();
    ++playing;
  }
  EXPECT_EQ(playing, c.framesPlaying);
}

// At 0.25 s a frame, one second lasts 4 frames whatever the time scale, and pitch 2 shortens it to
// 0.5 s, or 2 frames. With pitch 0 or an empty clip the loop body must not run at all.
INSTANTIATE_TEST_SUITE_P(Lengths, AudioWithoutDevice,
                         testing::Values(SilentCase{"OneSecond", 1.0f, 1, 1, 4}, SilentCase{"TimeScaleZero", 1.0f, 1, 0, 4},
                                         SilentCase{"SlowMotion", 1.0f, 1, 0.5f, 4}, SilentCase{"DoublePitch", 1.0f, 2, 1, 2},
                                         SilentCase{"NoPitch", 1.0f, 0, 1, 0}, SilentCase{"Empty", 0.0f, 1, 1, 0}),
                         testing_support::CaseName());

TEST(AudioWithoutDeviceTimes, PositionRunsOnRealTimeAndALoopPlaysUntilStopped) {
  FakeWorld world({.frameSecs = 0.25});
  auto* source = world.Create("Speaker")->AddComponent<AudioSource>();
  source->clip = MakeClip(1.0f);
  source->loop = true;
  source->Play();
  // Six frames are 1.5 s, so the one-second loop has wrapped once and stands at 0.5 s.
  world.Step(6);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.5f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

class AudioWithDevice : public testing::Test {
 protected:
  FakeWorld world{{.audio = true}};
  SceneObject* speaker = world.Create("Speaker");
  AudioSource* source = speaker->AddComponent<AudioSource>();
};

TEST_F(AudioWithDevice, PlayReplacesTheClipWhileOneShotsOverlapAndStopEndsThemAll) {
  source->clip = MakeClip(5, "first");
  source->Play();
  source->PlayOneShot(MakeClip(5, "pop"), 0.5f);
  source->clip = MakeClip(5, "second");
  source->Play();
  // Voices are numbered from 1 in order of play: first, pop, second. A stopped voice stays in the
  // map, so the size is 3 while only pop and second still play.
  ASSERT_EQ(world.audio->voices.size(), 3u);
  EXPECT_FALSE(world.audio->voices.at(1).playing);
  EXPECT_TRUE(world.audio->voices.at(2).playing);
  EXPECT_EQ(world.audio->PlayingCount(), 2);
  source->Stop();
  EXPECT_EQ(world.audio->PlayingCount(), 0);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioWithDevice, IsPlayingFollowsTheDeviceAndTimeIsItsPosition) {
  source->clip = MakeClip(2);
  source->Play();
  world.audio->voices.at(1).positionSecs = 0.75f;
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.75f);
  world.audio->voices.at(1).playing = false;  // the sound ended
  EXPECT_FALSE(source->IsPlaying());
  world.Step();
  // The fake voice still holds 0.75 here, so the zero comes from the source and not from the
  // device.
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioWithDevice, TheVolumeHeardIsTheSourcesTimesTheListenersAndFollowsChanges) {
  auto* listener = world.Create("Ears")->AddComponent<AudioListener>();
  listener->volume = 0.5f;
  source->volume = 0.8f;
  source->clip = MakeClip(5);
  source->pitch = 1.5f;
  source->loop = true;
  source->Play();
  source->PlayOneShot(MakeClip(5), 0.5f);
  const auto& clipVoice = world.audio->voices.at(1);
  const auto& shotVoice = world.audio->voices.at(2);
  // The source's 0.8 times the listener's 0.5 gives 0.4, and the one-shot's own 0.5 brings that to
  // 0.2. After the changes and a frame, 0.6 x 1 gives 0.6 and 0.3.
  EXPECT_FLOAT_EQ(clipVoice.volume, 0.4f);
  EXPECT_FLOAT_EQ(clipVoice.pitch, 1.5f);
  EXPECT_TRUE(clipVoice.loop);
  EXPECT_FLOAT_EQ(shotVoice.volume, 0.2f);
  EXPECT_FALSE(shotVoice.loop);
  listener->volume = 1;
  source->volume = 0.6f;
  world.Step();
  EXPECT_FLOAT_EQ(clipVoice.volume, 0.6f);
  EXPECT_FLOAT_EQ(shotVoice.volume, 0.3f);
}

TEST_F(AudioWithDevice, DisablingDeactivatingOrDestroyingTheSourceStopsItsSounds) {
  source->clip = MakeClip(5);
  // Destroying must come last, because every round starts by using source and speaker again. It is
  // also the one stopper that runs a frame before the count is checked.
  const std::vector<std::function<void()>> stoppers = {
      [&] { source->SetEnabled(false); },
      [&] { speaker->SetActive(false); },
      [&] { Destroy(speaker); world.Step(); },
  };
  for (const auto& stop : stoppers) {
    source->SetEnabled(true);
    speaker->SetActive(true);
    source->Play();
    ASSERT_EQ(world.audio->PlayingCount(), 1);
    stop();
    EXPECT_EQ(world.audio->PlayingCount(), 0);
  }
}

TEST_F(AudioWithDevice, PlayDoesNothingWithoutAClipOrOnASourceThatIsOff) {
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  source->clip = MakeClip(5);
  source->SetEnabled(false);
  source->Play();
  source->PlayOneShot(source->clip);
  EXPECT_TRUE(world.audio->voices.empty());
  EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioWithoutDeviceFrames, ASoundOfThirtySixtiethsEndsExactlyAfterThirtyFrames) {
  // One sixtieth has no exact binary value, so this catches rounding that would end the sound a
  // frame early or late when thirty frames add up to 0.5 s.
  FakeWorld world({});
  auto* source = world.Create("Speaker")->AddComponent<AudioSource>();
  source->clip = MakeClip(0.5f);
  source->Play();
  world.Step(29);
  EXPECT_TRUE(source->IsPlaying());
  world.Step();
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
