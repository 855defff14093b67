#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "backend/sdl/SdlImageCodec.h"
#include "support/TestWorld.h"

namespace {

TEST(ImageCodec, AWrittenPngDecodesToTheSamePixels) {
  testing_support::TempDir dir;
  engine::Image image;
  image.Resize(3, 2);
  for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<std::uint8_t>(i * 10);
  backend::SdlImageCodec codec;
  const std::string path = (dir.Path() / "shot.png").string();
  ASSERT_TRUE(codec.SavePng(image, path));

  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::Image decoded;
  ASSERT_TRUE(codec.Decode(bytes, decoded));
  EXPECT_EQ(decoded.width, 3);
  EXPECT_EQ(decoded.height, 2);
  EXPECT_EQ(decoded.rgba, image.rgba);
}

TEST(ImageCodec, RefusesBytesThatAreNoPictureAndAPathThatCannotBeWritten) {
  backend::SdlImageCodec codec;
  const std::vector<std::uint8_t> text{'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
  engine::Image out;
  EXPECT_FALSE(codec.Decode(text, out));
  EXPECT_FALSE(codec.Decode({}, out));
  engine::Image image;
  image.Resize(1, 1);
  EXPECT_FALSE(codec.SavePng(image, "/nonexistent-folder/shot.png"));
}

}  // namespace
