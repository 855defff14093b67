/*
 * Checks how pictures, sounds and texts are found by a path without extension, decoded, shared and
 * let go again. Each test gets a fresh folder of small files and a store over it whose codec and
 * audio device are fakes, so plain text can stand for a picture or a sound. Missing files are to
 * give null in silence, while files that exist but cannot be decoded give null and an error. Where
 * the way of decoding matters, a second store over the same folder uses a codec that counts its
 * calls.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/fakes/FakeBackend.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TempDir;

namespace {

class Resources : public testing::Test {
 protected:
  TempDir assets;
  fakes::FakeImageCodec images;
  fakes::FakeAudioDevice audio;
  // Declared last because it takes the folder's path and the addresses of both fakes. It is built
  // after them and destroyed before them.
  ResourceStore store{assets.Path(), &images, &audio};

  // The fakes read the size or length from the text: "image 4 2" is a picture of 4 x 2 px and
  // "sound 1.5" a clip of 1.5 seconds. Other text fails to decode.
  void SetUp() override {
    Write("Pics/cat.png", "image 4 2");
    Write("Pics/broken.jpg", "not a picture");
    Write("Sounds/moo.ogg", "sound 1.5");
    Write("Sounds/baa.wav", "sound 0.5");
    Write("Sounds/broken.ogg", "noise");
    Write("Texts/note.txt", "hello");
    Write("outside.txt", "kept out of reach");
  }
  void Write(const std::string& path, const std::string& bytes) {
    const auto file = assets.Path() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
};

TEST_F(Resources, TwoLoadsShareOneAsset) {
  auto first = store.LoadTexture("Pics/cat");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 4);
  EXPECT_EQ(first->Height(), 2);
  EXPECT_EQ(store.LoadTexture("Pics/cat"), first);
  auto clip = store.LoadAudio("Sounds/moo");
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
  EXPECT_EQ(clip->Name(), "moo");
  EXPECT_EQ(store.LoadAudio("Sounds/moo"), clip);
  EXPECT_EQ(store.LoadText("Texts/note")->Text(), "hello");
  // Five loads so far, but the repeated texture and clip came from the cache: one texture, one
  // clip and one text.
  EXPECT_EQ(store.CachedCount(), 3);
}

TEST_F(Resources, ReleaseAndUnloadUnusedAssetsDropWhatNothingHolds) {
  auto held = store.LoadTexture("Pics/cat");
  // The results of this load and the next are dropped at once, so only the cache keeps them. Those
  // are the two that the unloading counts.
  store.LoadAudio("Sounds/moo");
  store.LoadText("Texts/note");
  EXPECT_EQ(store.UnloadUnusedAssets(), 2);
  EXPECT_EQ(store.CachedCount(), 1);
  // Release takes the asset out of the cache although the test still holds it.
  store.Release(held);
  EXPECT_EQ(store.CachedCount(), 0);
  // The old texture is still alive in held, so a new one cannot get the same address and the
  // comparison is sound.
  EXPECT_NE(store.LoadTexture("Pics/cat"), held);  // loaded anew
}

TEST_F(Resources, MissingFilesAreNothingWithoutAnyMessage) {
  LogCapture log;
  EXPECT_EQ(store.LoadTexture("Pics/dog"), nullptr);
  EXPECT_EQ(store.LoadAudio("Pics/cat"), nullptr);  // a picture is no sound
  EXPECT_EQ(store.LoadText("Texts/none"), nullptr);
  EXPECT_EQ(store.LoadText("../outside"), nullptr);
  EXPECT_EQ(store.LoadText("/etc/hostname"), nullptr);
  EXPECT_EQ(store.LoadText("Texts\\note"), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Resources, AnUndecodableFileIsNothingWithOneErrorNamingItsPath) {
  struct Case {
    const char* path;
    std::function<bool()> loadsNothing;
  };
  const Case cases[] = {
      {"Pics/broken", [this] { return store.LoadTexture("Pics/broken") == nullptr; }},
      {"Sounds/broken", [this] { return store.LoadAudio("Sounds/broken") == nullptr; }},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so that the count of one line covers this load alone.
    LogCapture log;
    EXPECT_TRUE(c.loadsNothing()) << c.path;
    ASSERT_EQ(log.Lines().size(), 1u) << c.path;
    EXPECT_TRUE(log.Contains(c.path)) << log.Lines()[0];
  }
}

TEST_F(Resources, APictureWhoseHeaderClaimsASizeOutOfBoundsIsRefusedWithOneErrorSayingWhy) {
  // A PNG signature and an IHDR chunk claiming the size (width, height: 4 bytes each), nothing more.
  const auto png = [](const char* width, const char* height) {
    // The lengths are given because the literals contain zero bytes, at which a plain C string
    // would end. 16 is 8 bytes of signature, 4 of chunk length and 4 of chunk type.
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + std::string(width, 4) + std::string(height, 4) +
           std::string("\x08\x06\0\0\0", 5);
  };
  // The sides are written with the highest byte first: 4e 20 is 78 * 256 + 32 = 20000, and 04 00
  // is 1024. Each side of zero is tried on its own, as either leaves no picture.
  const struct {
    const char* path;
    std::string header;
    const char* why;
  } cases[] = {
      {"Pics/huge", png("\0\0\x4e\x20", "\0\0\x4e\x20"), "Pics/huge (20000 x 20000 px, above the limit of 4096 px a side)"},
      {"Pics/flat", png("\0\0\x04\0", "\0\0\0\0"), "Pics/flat (1024 x 0 px, a side of 0 px)"},
      {"Pics/thin", png("\0\0\0\0", "\0\0\x04\0"), "Pics/thin (0 x 1024 px, a side of 0 px)"},
  };
  for (const auto& c : cases) {
    Write(std::string(c.path) + ".png", c.header);
    LogCapture log;
    EXPECT_EQ(store.LoadTexture(c.path), nullptr) << c.path;
    ASSERT_EQ(log.Lines().size(), 1u) << c.path;
    EXPECT_TRUE(log.Contains(c.why)) << log.Lines()[0];
  }
}

// Counts how pictures are decoded; any bytes are a picture of the size asked for.
class CountingCodec final : public ImageCodec {
 public:
  bool Decode(std::span<const std::uint8_t> bytes, Image& out) override {
    ++decodes;
    // Copies the bytes and replaces those of the decode before. The span only borrows them, so it
    // must not be kept past the call.
    seen.assign(bytes.begin(), bytes.end());
    out.Resize(4, 2);
    return true;
  }
  // Leaves the pixel rows as they are; the tests look only at the calls, the bytes and the size.
  bool DecodeInto(std::span<const std::uint8_t> bytes, const PixelRows&) override {
    ++decodesInPlace;
    seen.assign(bytes.begin(), bytes.end());
    return true;
  }
  bool SavePng(const Image&, const std::string&) override { return false; }
  int decodes = 0;
  int decodesInPlace = 0;
  std::string seen;  // the bytes of the last decode
};

TEST_F(Resources, APictureOfAKnownSizeIsDecodedInPlaceUnlessItsPixelsAreAskedFor) {
  // A PNG signature and an IHDR chunk claiming 4 x 2 px.
  Write("Pics/small.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x02\x08\x06\0\0\0", 29));
  CountingCodec codec;
  ResourceStore counted{assets.Path(), &codec, &audio};
  auto texture = counted.LoadTexture("Pics/small");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 4);
  EXPECT_EQ(texture->Height(), 2);
  EXPECT_EQ(codec.decodesInPlace, 1);
  EXPECT_EQ(codec.decodes, 0);
  // Empties the cache of this picture. Without it the next load could be answered without
  // decoding, and the counts below would prove nothing.
  counted.Release(texture);
  Image pixels;
  // A caller who wants the pixels needs a whole Image, so this load goes through Decode and the
  // count of decodes in place stays at 1.
  ASSERT_NE(counted.LoadTexture("Pics/small", &pixels), nullptr);
  EXPECT_EQ(pixels.width, 4);
  EXPECT_EQ(codec.decodesInPlace, 1);
  EXPECT_EQ(codec.decodes, 1);
}

TEST_F(Resources, EachDecodeSeesExactlyItsOwnFileAlsoAfterALargerOne) {
  // The sizes fall from 100000 bytes to 4 to 0. If a read buffer is used again, leftovers of the
  // larger file would show in the smaller one, and the empty file is the extreme case.
  const std::string large = std::string(100000, 'x'), small = "tiny", empty;
  Write("Pics/large.jpg", large);
  Write("Pics/small.jpg", small);
  Write("Pics/empty.jpg", empty);
  CountingCodec codec;
  ResourceStore counted{assets.Path(), &codec, &audio};
  // These files have no PNG header to give a size. The codec records the bytes in both of its
  // decode methods, so the check holds whichever one the store calls.
  for (const auto& [path, bytes] : {std::pair{"Pics/large", &large}, {"Pics/small", &small}, {"Pics/empty", &empty}}) {
    ASSERT_NE(counted.LoadTexture(path), nullptr) << path;
    EXPECT_EQ(codec.seen, *bytes) << path;
  }
}

TEST_F(Resources, AFolderNamedLikeAResourceIsPassedOverForTheNextExtension) {
  // The folder occupies the .png name while the real picture lies under .jpg; the width of 3 shows
  // that the search went on to it.
  std::filesystem::create_directories(assets.Path() / "Pics/dog.png");
  Write("Pics/dog.jpg", "image 3 3");
  std::filesystem::create_directories(assets.Path() / "Texts/only.txt");
  LogCapture log;
  auto texture = store.LoadTexture("Pics/dog");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 3);
  // Here no other extension is left to try, so the folder counts as a missing file, without a
  // message.
  EXPECT_EQ(store.LoadText("Texts/only"), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Resources, AFolderOfSoundsLoadsSortedByName) {
  LogCapture log;
  const auto clips = store.LoadAllAudio("Sounds");
  // The folder holds three files. The broken one is left out with an error and does not spoil the
  // rest, and baa.wav comes before moo.ogg, so the order goes by name across extensions.
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->Name(), "baa");
  EXPECT_EQ(clips[1]->Name(), "moo");
  EXPECT_TRUE(log.Contains("Sounds/broken"));
  EXPECT_TRUE(store.LoadAllAudio("Nowhere").empty());
}

TEST_F(Resources, AFontIsTheTreesOwnFileElseTheSystemsCopyOfTheSameName) {
  Write("Fonts/Round.otf", "font");
  // Fallback paths are built from the store's own constant, so the expectations follow it if the
  // folder changes.
  const std::string system = ResourceStore::SYSTEM_FONT_FOLDER;
  struct Case {
    const char* path;
    std::string file;
  };
  // The fallback keeps only the last part of the path and adds .ttf: ../Fonts/Round becomes
  // Round.ttf in the system folder, although the tree does have a Round.otf.
  const Case cases[] = {
      {"Fonts/Round", (assets.Path() / "Fonts/Round.otf").string()},
      {"Fonts/Missing", system + "Missing.ttf"},
      {"../Fonts/Round", system + "Round.ttf"},  // outside the tree: never opened there
  };
  for (const Case& c : cases) EXPECT_EQ(store.FontFile(c.path), c.file) << c.path;
}

}  // namespace
