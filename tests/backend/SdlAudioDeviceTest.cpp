/*
 * Decodes sounds built in memory on the SDL audio device and checks how voices start, stop and
 * fail. Decode hands out a clip, Play turns it into a voice id, and IsPlaying and Stop take that
 * id; 0 means no voice was started. The fixture picks SDL's dummy driver before a test creates its
 * device, so no sound hardware is needed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "backend/sdl/SdlAudioDevice.h"
#include "engine/Log.h"

namespace {

// A mono 16-bit WAV file of `secs` seconds of silence at 22050 Hz.
std::vector<std::uint8_t> SilentWav(double secs) {
  // Each sample takes 2 bytes: 0.5 s gives 11025 samples and 22050 data bytes.
  const std::uint32_t rate = 22050, dataBytes = static_cast<std::uint32_t>(secs * rate) * 2;
  std::vector<std::uint8_t> b(44 + dataBytes, 0);
  // Copies the value in the machine's own byte order, which matches the little-endian WAV format
  // on little-endian machines.
  auto put32 = [&](size_t at, std::uint32_t v) { std::memcpy(&b[at], &v, 4); };
  auto put16 = [&](size_t at, std::uint16_t v) { std::memcpy(&b[at], &v, 2); };
  std::memcpy(&b[0], "RIFF", 4);
  // The size field leaves out its own 4 bytes and the 4 before it, hence 44 - 8 = 36 plus the
  // data.
  put32(4, 36 + dataBytes);
  std::memcpy(&b[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, rate);
  put32(28, rate * 2);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&b[36], "data", 4);
  put32(40, dataBytes);
  return b;
}

class SdlAudio : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudio, KeepsASoundUndecodedUntilItIsMeasuredOrPlayed) {
  backend::SdlAudioDevice device(8);
  const auto clip = device.Decode(SilentWav(0.5));
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->LengthSecs(), 0.5f, 0.01f);
  const engine::VoiceId voice = device.Play(clip, 1, 1, false);
  EXPECT_NE(voice, 0u);
  EXPECT_TRUE(device.IsPlaying(voice));
  device.Stop(voice);
  EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(SdlAudio, OnceClosingHasBegunNoSoundPlaysAndTheDeviceFinishesTheClose) {
  auto device = std::make_unique<backend::SdlAudioDevice>(8);
  const auto clip = device->Decode(SilentWav(0.5));
  ASSERT_TRUE(clip);
  // The voice loops, so it cannot have ended by itself when IsPlaying is checked after
  // BeginClosing.
  const engine::VoiceId pitched = device->Play(clip, 1, 1.5f, true);  // a resampled chunk of its own
  ASSERT_NE(pitched, 0u);
  device->BeginClosing();
  EXPECT_FALSE(device->IsPlaying(pitched));
  EXPECT_EQ(device->Play(clip, 1, 1, false), 0u);
  // Stopping an old voice and pausing must still be accepted between BeginClosing and the
  // destructor.
  device->Stop(pitched);
  device->SetPaused(true);
  device.reset();
}

TEST_F(SdlAudio, RefusesBytesThatAreNoSoundAndReportsAFileThatOnlyLooksLikeOne) {
  backend::SdlAudioDevice device(8);
  const std::vector<std::uint8_t> garbage(64, 0x5A);
  EXPECT_FALSE(device.Decode(garbage));

  std::vector<std::uint8_t> fakeOgg(64, 0);
  std::memcpy(fakeOgg.data(), "OggS", 4);
  // The leading OggS mark is enough for Decode to return a clip, unlike the garbage above; the
  // failure shows up at Play.
  const auto clip = device.Decode(fakeOgg);
  ASSERT_TRUE(clip);
  engine::LogCapture log;
  EXPECT_EQ(device.Play(clip, 1, 1, false), 0u);
  EXPECT_EQ(clip->LengthSecs(), 0.0f);
  // Play and LengthSecs both needed the decoded sound, yet the error is logged once.
  EXPECT_EQ(log.Count("ERROR: a sound could not be decoded"), 1);
}

}  // namespace
