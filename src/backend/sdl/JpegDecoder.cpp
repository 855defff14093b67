#include "backend/sdl/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "engine/PictureSize.h"

namespace backend {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back.
struct ErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1); }
void Silent(j_common_ptr) {}

// A texture's pixels are memory last written long ago (when it held another picture): the
// decoder's first write to a row waited for its page and its cache line. Writing the row's first
// byte a few rows ahead takes that wait while the decoder still works on earlier rows; the
// decoder then writes the row whole. (Measured: a card picture's load 1.10x -> 1.04x of the
// decode into memory just written; touching every page of the row ahead gained less.)
constexpr int ROWS_AHEAD = 4;


// Into `image` (resized to the picture) when it is set, else into `rows`, which must have the
// picture's size. Only trivially destructible locals live across setjmp, so the jump skips no
// destructor.
bool Decode(std::span<const std::uint8_t> bytes, engine::Image* image, engine::PixelRows rows) {
  jpeg_decompress_struct info;
  ErrorJump error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JumpOnError;
  error.manager.output_message = Silent;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
      engine::PictureSizeProblem({static_cast<int>(info.image_width), static_cast<int>(info.image_height)})) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = !image && rows.order == engine::ChannelOrder::Bgra ? JCS_EXT_BGRA : JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  if (image) {
    image->ResizeForWriting(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    rows = engine::PixelRows::Of(*image);
  } else if (rows.width != static_cast<int>(info.output_width) || rows.height != static_cast<int>(info.output_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    if (y + ROWS_AHEAD < rows.height) *rows.Row(y + ROWS_AHEAD) = 0;
    JSAMPROW row = rows.Row(y);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

bool LooksLikeJpeg(std::span<const std::uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

bool DecodeJpeg(std::span<const std::uint8_t> bytes, engine::Image& out) { return Decode(bytes, &out, {}); }

bool DecodeJpegInto(std::span<const std::uint8_t> bytes, const engine::PixelRows& rows) {
  return Decode(bytes, nullptr, rows);
}

}  // namespace backend
