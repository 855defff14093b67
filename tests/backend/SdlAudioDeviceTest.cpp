/*
 * Plays generated WAV and OGG sounds through the SDL audio device and checks their length, their
 * voices and how the device behaves when it closes, gets bad bytes or finds no output. The sounds
 * are built in memory, so no sound files are needed. Each test picks SDL's driver through the
 * environment before it constructs a device, then waits in OutputOf, since the device may not know
 * at once whether it has an output. Only then does it decode a clip and play it; a voice of 0
 * means that nothing was started.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "backend/sdl/SdlAudioDevice.h"
#include "engine/Log.h"

namespace {

// A mono 16-bit WAV file of `secs` seconds of silence at 22050 Hz.
std::vector<std::uint8_t> SilentWav(double secs) {
  // Two bytes a sample: half a second is 11025 samples and 22050 bytes.
  const std::uint32_t rate = 22050, dataBytes = static_cast<std::uint32_t>(secs * rate) * 2;
  std::vector<std::uint8_t> b(44 + dataBytes, 0);
  // Copies the number in the machine's own byte order. WAV numbers are little-endian, so this
  // header is right only on a little-endian machine.
  auto put32 = [&](size_t at, std::uint32_t v) { std::memcpy(&b[at], &v, 4); };
  auto put16 = [&](size_t at, std::uint16_t v) { std::memcpy(&b[at], &v, 2); };
  std::memcpy(&b[0], "RIFF", 4);
  // The RIFF size leaves out the 8 bytes of the tag and of the size itself: 44 - 8 = 36, plus the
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

// `secs` seconds of a quiet 440 Hz tone at `rateHz`, mono, as an OGG Vorbis file (as the card
// sounds are).
std::vector<std::uint8_t> ToneOgg(double secs, int rateHz) {
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, 1, rateHz, 0.3f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  std::vector<std::uint8_t> file;
  ogg_page page;
  // Moves finished pages from the stream to the file. The caller chooses how: ogg_stream_pageout
  // gives a page once enough data has gathered, while ogg_stream_flush also gives out one that is
  // partly filled.
  auto writePages = [&](int (*next)(ogg_stream_state*, ogg_page*)) {
    while (next(&stream, &page)) {
      file.insert(file.end(), page.header, page.header + page.header_len);
      file.insert(file.end(), page.body, page.body + page.body_len);
    }
  };
  ogg_packet header, commentPacket, codebook;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
  for (ogg_packet* packet : {&header, &commentPacket, &codebook}) ogg_stream_packetin(&stream, packet);
  // The three header packets must come before all sound, and the flush makes the sound start on a
  // page of its own, as Vorbis in Ogg requires.
  writePages(ogg_stream_flush);
  const int frames = static_cast<int>(std::lround(secs * rateHz));
  float** samples = vorbis_analysis_buffer(&dsp, frames);
  for (int i = 0; i < frames; ++i) samples[0][i] = 0.2f * static_cast<float>(std::sin(2 * M_PI * 440 * i / rateHz));
  vorbis_analysis_wrote(&dsp, frames);
  // A count of zero marks the end of the input; without it the encoder would hold back the last
  // samples and not mark the last packet as the end of the stream.
  vorbis_analysis_wrote(&dsp, 0);
  // Each block of samples is analysed and handed to the bitrate manager, which may have no packet
  // ready or several, hence the inner loop.
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      writePages(ogg_stream_pageout);
    }
  }
  writePages(ogg_stream_flush);
  // Cleared in the reverse order of their set-up, as the block refers to the dsp state and that to
  // the info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return file;
}

// Waits (for up to five seconds) until the device has opened its output or found there is none.
std::optional<bool> OutputOf(const backend::SdlAudioDevice& device) {
  for (int i = 0; i < 500; ++i) {
    // A yes is returned at once, but a no counts only after 51 waits of 10 ms, so an early no that
    // soon turns into a yes is not taken as final. If the time runs out, the result may still be
    // empty.
    if (const auto output = device.HasOutput(); output && (*output || i > 50)) return output;
    SDL_Delay(10);
  }
  return device.HasOutput();
}

// Every output that opens plays the app's sounds, SDL's silent "dummy" driver (the fallback when
// no sound card answers) as well as its "disk" driver, which writes what it plays to a file.
class SdlAudioDriver : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // SDL reads both variables when it opens its audio, so they must be set before a test
    // constructs its device.
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    setenv("SDL_DISKAUDIOFILE", diskFile.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove(diskFile); }
  // The process id keeps test processes that run at the same time from writing to one file.
  const std::string diskFile = (std::filesystem::temp_directory_path() / ("tavimo-disk-audio-" + std::to_string(getpid()))).string();
};

TEST_P(SdlAudioDriver, PlaysAnOggSoundOfItsWholeLength) {
  backend::SdlAudioDevice device(8);
  // An empty answer fails here too, as it does not equal true.
  ASSERT_EQ(OutputOf(device), true);
  // The length in seconds must come out the same whatever rate the file was made at.
  for (int rateHz : {22050, 44100, 48000}) {
    const auto clip = device.Decode(ToneOgg(0.5, rateHz));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->LengthSecs(), 0.5f, 0.01f) << rateHz << " Hz";
    const engine::VoiceId voice = device.Play(clip, 1, 1, false);
    EXPECT_NE(voice, 0u) << rateHz << " Hz";
    EXPECT_TRUE(device.IsPlaying(voice)) << rateHz << " Hz";
  }
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlAudioDriver, ::testing::Values("dummy", "disk"),
                         [](const ::testing::TestParamInfo<const char*>& driver) { return std::string(driver.param); });

class SdlAudio : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudio, MeasuresPlaysAndStopsAWavSound) {
  backend::SdlAudioDevice device(8);
  ASSERT_EQ(OutputOf(device), true);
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
  ASSERT_EQ(OutputOf(*device), true);
  const auto clip = device->Decode(SilentWav(0.5));
  ASSERT_TRUE(clip);
  const engine::VoiceId pitched = device->Play(clip, 1, 1.5f, true);  // a resampled chunk of its own
  ASSERT_NE(pitched, 0u);
  // From here on a voice that was playing counts as stopped and a new Play gives 0. Stop and
  // SetPaused must still be harmless to call, and destroying the device has to complete the close
  // with a pitched clip still around.
  device->BeginClosing();
  EXPECT_FALSE(device->IsPlaying(pitched));
  EXPECT_EQ(device->Play(clip, 1, 1, false), 0u);
  device->Stop(pitched);
  device->SetPaused(true);
  device.reset();
}

TEST_F(SdlAudio, RefusesBytesThatAreNoSoundAndReportsAFileThatOnlyLooksLikeOne) {
  backend::SdlAudioDevice device(8);
  ASSERT_EQ(OutputOf(device), true);
  const std::vector<std::uint8_t> garbage(64, 0x5A);
  EXPECT_FALSE(device.Decode(garbage));

  // The four letters at the start are enough for Decode to return a clip. The failure shows only
  // once the clip is used: Play gives 0, the length is 0, and both together log the error once.
  std::vector<std::uint8_t> fakeOgg(64, 0);
  std::memcpy(fakeOgg.data(), "OggS", 4);
  const auto clip = device.Decode(fakeOgg);
  ASSERT_TRUE(clip);
  engine::LogCapture log;
  EXPECT_EQ(device.Play(clip, 1, 1, false), 0u);
  EXPECT_EQ(clip->LengthSecs(), 0.0f);
  EXPECT_EQ(log.Count("ERROR: a sound could not be decoded"), 1);
}

// With no output to be had (a driver that is not there), sounds still play for their length,
// silently, and the device says there is no output instead of opening SDL's dummy driver.
TEST(SdlAudioWithoutOutput, PlaysSoundsSilentlyForTheirLength) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // A destructor restores the environment even when an ASSERT leaves the test early. It is
  // declared before the device, so it runs after the device is gone.
  struct RestoreDriver {
    ~RestoreDriver() { unsetenv("SDL_AUDIODRIVER"); }
  } restore;
  backend::SdlAudioDevice device(8);
  // OutputOf accepts a no only after its 51 waits, so this line takes at least half a second.
  EXPECT_EQ(OutputOf(device), false);
  for (const auto& bytes : {SilentWav(0.5), ToneOgg(0.5, 22050)}) {
    const auto clip = device.Decode(bytes);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->LengthSecs(), 0.5f, 0.01f);
    const engine::VoiceId voice = device.Play(clip, 1, 1, false);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(device.IsPlaying(voice));
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
  }
  // SDL names no current driver while its audio is not initialised, which shows that no other
  // driver was opened in place of the missing one.
  EXPECT_EQ(SDL_GetCurrentAudioDriver(), nullptr);
}

}  // namespace
