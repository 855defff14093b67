/*
 * Plays WAV sounds on a device that makes no sound and takes its time from a virtual clock, so
 * lengths and positions can be checked to the frame. Frames steps the clock by 1/60 s at a time,
 * and the device reads it through the callback given to Create. Tests decode bytes, start a voice,
 * step frames and then ask for its state.
 */
#include <gtest/gtest.h>

#include "WavBytes.h"
#include "backend/headless/VirtualAudioDevice.h"
#include "backend/headless/VirtualClock.h"

using backend::VirtualAudioDevice;
using backend::VirtualClock;
using backend_tests::WavBytes;

namespace {

class VirtualAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    device = VirtualAudioDevice::Create([this] { return clock.Now(); });
    ASSERT_TRUE(device);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) clock.BeginFrame();
  }
  // Declared before the device, whose callback reads it, so it is destroyed after the device.
  VirtualClock clock;
  std::unique_ptr<VirtualAudioDevice> device;
};

TEST_F(VirtualAudio, DecodesTheExactLengthOfASound) {
  struct Case {
    int frames, rateHz, channels;
    float lengthSecs;
  };
  // Length is sample frames over rate, whatever the channel count: 44100 stereo frames at 44100 Hz
  // last 1 s. Seven frames at 8000 Hz check that very short sounds are not rounded away.
  for (const Case& c : {Case{11025, 22050, 1, 0.5f}, Case{44100, 44100, 2, 1.0f}, Case{12000, 48000, 1, 0.25f},
                        Case{7, 8000, 1, 7.0f / 8000}}) {
    auto data = device->Decode(WavBytes(c.frames, c.rateHz, c.channels));
    ASSERT_TRUE(data) << c.frames << " frames at " << c.rateHz;
    EXPECT_FLOAT_EQ(data->LengthSecs(), c.lengthSecs) << c.frames << " frames at " << c.rateHz;
  }
}

TEST_F(VirtualAudio, RefusesBytesThatAreNoSound) {
  const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'};
  EXPECT_FALSE(device->Decode(text));
  EXPECT_FALSE(device->Decode({}));
}

TEST_F(VirtualAudio, AVoicePlaysForExactlyItsLengthOverPitch) {
  auto data = device->Decode(WavBytes(22050, 22050));  // 1 s
  ASSERT_TRUE(data);
  for (float pitch : {1.0f, 2.0f, 0.5f}) {
    SCOPED_TRACE(pitch);
    // Pitch 2 gives 30 frames and pitch 0.5 gives 120.
    const int frames = static_cast<int>(60 / pitch);  // the voice's length in 1/60 s frames
    const auto voice = device->Play(data, 1, pitch, false);
    Frames(frames - 1);
    EXPECT_TRUE(device->IsPlaying(voice));
    // Position counts seconds of the sound, not of the clock: at pitch 2, 29 frames give 29 / 60 *
    // 2, about 0.967.
    EXPECT_NEAR(device->PositionSecs(voice), (frames - 1) / 60.0 * pitch, 1e-5);
    Frames(1);
    EXPECT_FALSE(device->IsPlaying(voice));
    // A finished voice keeps reporting the sound's full length.
    EXPECT_FLOAT_EQ(device->PositionSecs(voice), 1.0f);
  }
}

TEST_F(VirtualAudio, ALoopingVoicePlaysUntilStoppedAndWrapsItsPosition) {
  auto data = device->Decode(WavBytes(11025, 22050));  // 0.5 s
  const auto voice = device->Play(data, 0.5f, 1, true);
  Frames(45);  // 0.75 s
  EXPECT_TRUE(device->IsPlaying(voice));
  // After 0.75 s the voice is 0.25 s into its second pass.
  EXPECT_NEAR(device->PositionSecs(voice), 0.25, 1e-5);
  EXPECT_FLOAT_EQ(device->Volume(voice), 0.5f);
  device->Stop(voice);
  EXPECT_FALSE(device->IsPlaying(voice));
  EXPECT_EQ(device->PlayingCount(), 0);
}

TEST_F(VirtualAudio, PausedTimeDoesNotCountAsPlayed) {
  auto data = device->Decode(WavBytes(22050, 22050));  // 1 s
  const auto voice = device->Play(data, 1, 1, false);
  Frames(30);
  device->SetPaused(true);
  // Two seconds pass, more than the half second left to play, so a device that ignored the pause
  // would have ended the voice.
  Frames(120);
  EXPECT_NEAR(device->PositionSecs(voice), 0.5, 1e-5);
  device->SetPaused(false);
  // With the 30 frames before the pause this makes 59 of 60, so the voice ends on the next one.
  Frames(29);
  EXPECT_TRUE(device->IsPlaying(voice));
  Frames(1);
  EXPECT_FALSE(device->IsPlaying(voice));
}

}  // namespace
