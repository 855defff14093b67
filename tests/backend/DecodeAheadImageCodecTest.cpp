/*
 * Checks a codec that decodes listed files in advance on other threads and hands the results out
 * when the same bytes are asked for. A fake inner codec stands behind it and notes the thread of
 * each decode, so the tests can tell advance work from work done on the calling thread. Requests
 * carry only bytes, never a path, so a result is found by content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "backend/sdl/DecodeAheadImageCodec.h"
#include "support/TestWorld.h"

namespace {

using backend::DecodeAheadImageCodec;

// Decodes any bytes to a 1-pixel-high picture as wide as the bytes are long ("bad..." fails),
// and records the thread of each decode.
class FakeCodec final : public engine::ImageCodec {
 public:
  // Kept outside the codec because the tests read it after the codec is destroyed. The mutex is
  // needed since decodes may record from several threads at once.
  struct Calls {
    std::mutex mutex;
    std::vector<std::thread::id> threads;
    std::size_t Count() {
      std::lock_guard lock(mutex);
      return threads.size();
    }
  };
  explicit FakeCodec(Calls& calls) : _calls(calls) {}
  // The lock covers only the recording, so decodes don't hold each other up.
  bool Decode(std::span<const std::uint8_t> bytes, engine::Image& out) override {
    {
      std::lock_guard lock(_calls.mutex);
      _calls.threads.push_back(std::this_thread::get_id());
    }
    if (bytes.size() >= 3 && bytes[0] == 'b' && bytes[1] == 'a' && bytes[2] == 'd') return false;
    out.Resize(static_cast<int>(bytes.size()), 1);
    return true;
  }
  bool SavePng(const engine::Image&, const std::string&) override { return false; }

 private:
  Calls& _calls;
};

class DecodeAheadImageCodecTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  FakeCodec::Calls calls;
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir.Path() / name, std::ios::binary) << text;
    return dir.Path() / name;
  }
  static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
  std::unique_ptr<DecodeAheadImageCodec> Make(const std::vector<std::filesystem::path>& files) {
    // The fake refers to the fixture's call record, so the codec must not outlive the fixture.
    return std::make_unique<DecodeAheadImageCodec>(std::make_unique<FakeCodec>(calls), files);
  }
};

TEST_F(DecodeAheadImageCodecTest, HandsOutAListedFileOncePerListingDecodedOnAnotherThread) {
  const auto atlas = Write("atlas.png", "atlas-bytes");
  // Two listings of the atlas plus the icon give three pending decodes; a repeated path is not
  // merged.
  auto codec = Make({atlas, atlas, Write("icon.png", "icon")});
  EXPECT_EQ(codec->PendingCount(), 3);

  engine::Image out;
  for (int use = 0; use < 2; ++use) {
    ASSERT_TRUE(codec->Decode(Bytes("atlas-bytes"), out));
    // The fake makes the width equal to the byte count, and "atlas-bytes" has 11.
    EXPECT_EQ(out.width, 11);
  }
  EXPECT_EQ(codec->PendingCount(), 1);  // the icon is still waiting
  ASSERT_TRUE(codec->Decode(Bytes("atlas-bytes"), out));  // a third use decodes here
  // Destroying the codec waits for the icon, so the record is complete: three decodes ahead plus
  // one here make four, and no thread is still writing when the list is read without the lock.
  codec.reset();
  ASSERT_EQ(calls.Count(), 4u);
  EXPECT_EQ(std::count(calls.threads.begin(), calls.threads.end(), std::this_thread::get_id()), 1);
}

TEST_F(DecodeAheadImageCodecTest, DecodesUnlistedBytesAtOnceAndSkipsMissingFiles) {
  auto codec = Make({dir.Path() / "missing.png"});
  EXPECT_EQ(codec->PendingCount(), 0);
  engine::Image out;
  ASSERT_TRUE(codec->Decode(Bytes("other"), out));
  EXPECT_EQ(out.width, 5);
  EXPECT_FALSE(codec->Decode(Bytes("bad picture"), out));
}

TEST_F(DecodeAheadImageCodecTest, ReportsAFailedDecodeAheadWhenItsBytesAreAskedFor) {
  auto codec = Make({Write("broken.png", "bad bytes")});
  engine::Image out;
  // The failure is claimed like a good result, which leaves nothing pending.
  EXPECT_FALSE(codec->Decode(Bytes("bad bytes"), out));
  EXPECT_TRUE(out.Empty());
  EXPECT_EQ(codec->PendingCount(), 0);
}

TEST_F(DecodeAheadImageCodecTest, WaitsForUnclaimedDecodesWhenDestroyed) {
  auto codec = Make({Write("a.png", "aaaa"), Write("b.png", "bbbb")});
  codec.reset();
  EXPECT_EQ(calls.Count(), 2u);
}

}  // namespace
