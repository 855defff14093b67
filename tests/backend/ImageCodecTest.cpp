/*
 * Exercises SdlImageCodec on pictures made in memory or written to a temporary folder, together
 * with the header reader ReadPictureSize. JPEGs come from libjpeg through EncodeJpeg and are
 * compared within a tolerance, because that format loses detail; PNGs are written by the codec
 * itself and must come back byte for byte. Decoding into an Image serves as the reference for
 * decoding into rows supplied by the caller. The remaining tests cover refusals: oversized
 * headers, bytes that are no picture, rows of the wrong width and a path that cannot be written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "backend/sdl/SdlImageCodec.h"
#include "engine/PictureSize.h"
#include "support/NamedCase.h"
#include "support/TestWorld.h"

namespace {

using testing_support::PrintTo;
using Bytes = std::vector<std::uint8_t>;

// Takes the length from the string, so zero bytes inside it are kept. The callers must therefore
// build the string with an explicit length, as a plain literal would end at its first zero.
Bytes FromString(const std::string& s) { return {s.begin(), s.end()}; }

// A baseline JPEG of `w` x `h` px, each pixel's colour made from its position.
Bytes EncodeJpeg(int w, int h) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  // The error handler has to be in place before jpeg_create_compress, which may already report
  // through it.
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output and may move it as it grows, so buffer and size can be relied on
  // only after jpeg_finish_compress. The memory then belongs to the caller, who copies it and
  // releases it with free.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that must be set first; the quality is set
  // afterwards because this call would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  // jpeg_write_scanlines advances next_scanline, which ends the loop and also serves as the y of
  // the green gradient.
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < w; ++x) {
      row[static_cast<size_t>(x) * 3] = static_cast<unsigned char>(x * 255 / w);
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<unsigned char>(info.next_scanline * 255 / info.image_height);
      row[static_cast<size_t>(x) * 3 + 2] = 128;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

TEST(ImageCodec, AJpegDecodesToOpaqueRgbaCloseToItsColours) {
  const Bytes jpeg = EncodeJpeg(64, 32);
  ASSERT_EQ(engine::ReadPictureSize(jpeg)->widthPx, 64);
  EXPECT_EQ(engine::ReadPictureSize(jpeg)->heightPx, 32);
  EXPECT_TRUE(engine::ReadPictureSize(jpeg)->opaque);
  backend::SdlImageCodec codec;
  engine::Image decoded;
  ASSERT_TRUE(codec.Decode(jpeg, decoded));
  ASSERT_EQ(decoded.width, 64);
  ASSERT_EQ(decoded.height, 32);
  // At (40, 10) the source had red 40 * 255 / 64 = 159 and green 10 * 255 / 32 = 79. The margin of
  // 6 allows for the loss of JPEG compression.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{40, 10}, std::pair{63, 31}}) {
    const std::uint8_t* p = decoded.Pixel(x, y);
    EXPECT_NEAR(p[0], x * 255 / 64, 6) << x << "," << y;
    EXPECT_NEAR(p[1], y * 255 / 32, 6) << x << "," << y;
    EXPECT_NEAR(p[2], 128, 6) << x << "," << y;
    EXPECT_EQ(p[3], 255) << x << "," << y;
  }
}

// Headers of each format that claim 20000 x 20000 px, and nothing after them.
struct HugeHeader {
  const char* name;
  Bytes bytes;
};

class HugePictures : public testing::TestWithParam<HugeHeader> {};

TEST_P(HugePictures, AreRefusedFromTheirHeaderWithoutTakingPixelMemory) {
  const Bytes& bytes = GetParam().bytes;
  const auto size = engine::ReadPictureSize(bytes);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->widthPx, 20000);
  EXPECT_EQ(size->heightPx, 20000);
  backend::SdlImageCodec codec;
  engine::Image out;
  EXPECT_FALSE(codec.Decode(bytes, out));
  // A capacity of zero shows that no pixel buffer was reserved even for a moment; at four bytes a
  // pixel it would have taken 1.6 GB.
  EXPECT_EQ(out.rgba.capacity(), 0u);
}

// 20000 is 0x4e20, which PNG and JPEG store high byte first, while WebP stores its sizes low byte
// first. The lengths 29 and 30 count the zero bytes in the literals.
INSTANTIATE_TEST_SUITE_P(
    Formats, HugePictures,
    testing::Values(
        HugeHeader{"Png", FromString(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 29))},
        // SOI, an APP0 segment to skip, then a baseline start of frame: height, width.
        HugeHeader{"Jpeg", Bytes{0xff, 0xd8, 0xff, 0xe0, 0, 4, 'a', 'b', 0xff, 0xc0, 0, 0x11, 8, 0x4e, 0x20, 0x4e, 0x20, 3}},
        // VP8X: canvas width - 1 and height - 1 in 24 bits each (19999 = 0x4e1f).
        HugeHeader{"Webp", FromString(std::string("RIFF\0\0\0\0WEBPVP8X\x0a\0\0\0\0\0\0\0\x1f\x4e\0\x1f\x4e\0", 30))}),
    testing_support::CaseName());

TEST(ImageCodec, AWrittenPngDecodesToTheSamePixels) {
  testing_support::TempDir dir;
  engine::Image image;
  image.Resize(3, 2);
  // The 24 bytes run from 0 to 230 without wrapping, and the alpha bytes differ from pixel to
  // pixel (30, 70, up to 230), so a codec that dropped alpha or multiplied it into the colours
  // would fail the comparison.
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

// Rows wider than the picture (a texture's pitch) get the same pixels as an Image (in their own
// channel order), and the bytes between them are left as they were; rows of another size are
// refused.
TEST(ImageCodec, DecodesAJpegAndAPngIntoRowsAsIntoAnImage) {
  backend::SdlImageCodec codec;
  testing_support::TempDir dir;
  engine::Image png;
  png.Resize(3, 2);
  for (size_t i = 0; i < png.rgba.size(); ++i) png.rgba[i] = static_cast<std::uint8_t>(i * 10);
  const std::string path = (dir.Path() / "shot.png").string();
  ASSERT_TRUE(codec.SavePng(png, path));
  std::ifstream in(path, std::ios::binary);
  const Bytes pngBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  EXPECT_FALSE(engine::ReadPictureSize(pngBytes)->opaque);

  for (const Bytes& bytes : {EncodeJpeg(20, 7), pngBytes})
    for (const engine::ChannelOrder order : {engine::ChannelOrder::Rgba, engine::ChannelOrder::Bgra}) {
      engine::Image image;
      ASSERT_TRUE(codec.Decode(bytes, image));
      // The 12 spare bytes stand for a texture's padding: the 20 px wide JPEG uses 80 of 92 bytes
      // in a row. Filling the memory with 0xAB makes a stray write into the padding visible.
      const int pitch = image.width * 4 + 12;
      Bytes memory(static_cast<size_t>(pitch) * static_cast<size_t>(image.height), 0xAB);
      const engine::PixelRows rows{memory.data(), image.width, image.height, pitch, order};
      ASSERT_TRUE(codec.DecodeInto(bytes, rows));
      const bool bgra = order == engine::ChannelOrder::Bgra;
      for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
          const std::uint8_t* want = image.Pixel(x, y);
          const std::uint8_t* got = rows.Row(y) + x * 4;
          // Bgra swaps only red and blue; green and alpha keep their places in both orders.
          EXPECT_EQ(got[bgra ? 2 : 0], want[0]) << "x " << x << ", y " << y << (bgra ? ", bgra" : "");
          EXPECT_EQ(got[bgra ? 0 : 2], want[2]) << "x " << x << ", y " << y << (bgra ? ", bgra" : "");
          EXPECT_EQ(got[1], want[1]);
          EXPECT_EQ(got[3], want[3]);
        }
        EXPECT_TRUE(std::all_of(rows.Row(y) + image.width * 4, rows.Row(y) + pitch, [](std::uint8_t b) { return b == 0xAB; }));
      }
      // The memory is large enough for these rows, so it is the width differing from the picture's
      // that gets them refused.
      const engine::PixelRows narrower{memory.data(), image.width - 1, image.height, pitch, order};
      EXPECT_FALSE(codec.DecodeInto(bytes, narrower));
    }
}

TEST(ImageCodec, RefusesBytesThatAreNoPictureAndAPathThatCannotBeWritten) {
  backend::SdlImageCodec codec;
  const std::vector<std::uint8_t> text{'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
  engine::Image out;
  EXPECT_FALSE(codec.Decode(text, out));
  EXPECT_FALSE(codec.Decode({}, out));
  // The image itself is valid, which leaves the missing folder as the reason for the failure.
  engine::Image image;
  image.Resize(1, 1);
  EXPECT_FALSE(codec.SavePng(image, "/nonexistent-folder/shot.png"));
}

}  // namespace
