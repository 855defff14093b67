/*
 * Decodes compressed pictures from memory and writes PNG files. Both decoding methods take the
 * same steps in order: refuse empty input, refuse a header with a bad size, try the JPEG decoder,
 * then fall back to SDL_image and convert its surface. They differ in where the pixels go, into an
 * Image or into rows the caller provides. Saving wraps the image's pixels in a surface and encodes
 * it through an SDL stream that hands each block to a private file.
 */
#include "backend/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstring>

#include "backend/sdl/JpegDecoder.h"
#include "backend/sdl/MemoryReader.h"
#include "backend/sdl/SdlConvert.h"
#include "engine/Log.h"
#include "engine/PictureSize.h"
#include "engine/PrivateFiles.h"

namespace backend {
namespace {

// An SDL stream that writes straight into `file` and reports a write that did not reach it.
SDL_RWops* WriterInto(engine::PrivateFile& file) {
  // The stream only borrows `file`: closing it frees the stream alone, so the file must outlive it
  // and be closed by the caller.
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &file;
  stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return SDL_SetError("the stream only writes"); };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto* target = static_cast<engine::PrivateFile*>(self->hidden.unknown.data1);
    // SDL expects the number of items written, not bytes. A block counts as written whole or not
    // at all.
    if (target->Write({static_cast<const char*>(data), size * count})) return count;
    // Passed on as SDL's error because SavePng prints SDL_GetError when the encoding fails.
    SDL_SetError("%s", std::strerror(errno));
    return 0;
  };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

SdlImageCodec::SdlImageCodec() { IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP); }

SdlImageCodec::~SdlImageCodec() { IMG_Quit(); }

bool SdlImageCodec::Decode(std::span<const std::uint8_t> bytes, engine::Image& out) {
  if (bytes.empty()) return false;
  // Checked before a decoder sets aside memory for the pixels. A header that yields no size is not
  // refused here but left to the decoders.
  if (const auto size = engine::ReadPictureSize(bytes); size && engine::PictureSizeProblem(*size)) return false;
  // A JPEG that libjpeg-turbo cannot give as RGBA (a CMYK one) is left to SDL_image.
  if (LooksLikeJpeg(bytes) && DecodeJpeg(bytes, out)) return true;
  MemoryReader reader(bytes);
  // The 0 tells IMG_Load_RW not to close the stream, which stays with `reader`.
  SDL_Surface* loaded = reader.Get() ? IMG_Load_RW(reader.Get(), 0) : nullptr;
  if (!loaded) return false;
  const bool ok = SurfaceToImage(loaded, out);
  SDL_FreeSurface(loaded);
  return ok;
}

bool SdlImageCodec::DecodeInto(std::span<const std::uint8_t> bytes, const engine::PixelRows& rows) {
  if (bytes.empty()) return false;
  if (const auto size = engine::ReadPictureSize(bytes); size && engine::PictureSizeProblem(*size)) return false;
  // Failure here is not final: the same bytes go on to SDL_image below.
  if (LooksLikeJpeg(bytes) && DecodeJpegInto(bytes, rows)) return true;
  MemoryReader reader(bytes);
  SDL_Surface* loaded = reader.Get() ? IMG_Load_RW(reader.Get(), 0) : nullptr;
  if (!loaded) return false;
  const bool ok = SurfaceToRows(loaded, rows);
  SDL_FreeSurface(loaded);
  return ok;
}

bool SdlImageCodec::SavePng(const engine::Image& image, const std::string& path) {
  if (image.Empty()) {
    engine::Log::Error("Error: no picture to write to " + path);
    return false;
  }
  // Owner-only like the app's other files: a screenshot shows what the child was doing.
  engine::PrivateFile file =
      engine::PrivateFile::Open(path, engine::PrivateFile::Mode::Replace, engine::PrivateFile::Links::Follow);
  if (!file.IsOpen()) {
    engine::Log::Error("Error: cannot write " + path + ": " + std::strerror(errno));
    return false;
  }
  // SDL only reads the pixels here; the surface borrows them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* out = surface ? WriterInto(file) : nullptr;
  // The 1 makes IMG_SavePNG_RW close the stream, which frees it, so `out` must not be used or
  // freed afterwards.
  const bool encoded = out && IMG_SavePNG_RW(surface, out, 1) == 0;
  if (surface) SDL_FreeSurface(surface);
  // The save counts only once the close has succeeded too, as a write error may show up no
  // earlier.
  const bool ok = encoded && file.Close();
  if (!ok) engine::Log::Error("Error: cannot write " + path + ": " + SDL_GetError());
  return ok;
}

}  // namespace backend
