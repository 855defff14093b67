/*
 * Decodes compressed pictures from memory into RGBA and writes images out as PNG. Decode and
 * DecodeInto take the same path, a header size check, then the JPEG decoder, then SDL_image, and
 * differ only in whether the pixels land in an Image or in rows the caller provides.
 */
#include "backend/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include "backend/sdl/JpegDecoder.h"
#include "backend/sdl/MemoryReader.h"
#include "backend/sdl/SdlConvert.h"
#include "engine/Log.h"
#include "engine/PictureSize.h"

namespace backend {

SdlImageCodec::SdlImageCodec() { IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP); }

SdlImageCodec::~SdlImageCodec() { IMG_Quit(); }

bool SdlImageCodec::Decode(std::span<const std::uint8_t> bytes, engine::Image& out) {
  if (bytes.empty()) return false;
  // Only a size that was read and found bad refuses the picture; a header that gives no size goes
  // on to the decoders.
  if (const auto size = engine::ReadPictureSize(bytes); size && engine::PictureSizeProblem(*size)) return false;
  // A JPEG that libjpeg-turbo cannot give as RGBA (a CMYK one) is left to SDL_image.
  if (LooksLikeJpeg(bytes) && DecodeJpeg(bytes, out)) return true;
  MemoryReader reader(bytes);
  // The 0 tells SDL_image not to close the stream, which stays with the reader. The reader must
  // therefore outlive this call.
  SDL_Surface* loaded = reader.Get() ? IMG_Load_RW(reader.Get(), 0) : nullptr;
  if (!loaded) return false;
  const bool ok = SurfaceToImage(loaded, out);
  SDL_FreeSurface(loaded);
  return ok;
}

bool SdlImageCodec::DecodeInto(std::span<const std::uint8_t> bytes, const engine::PixelRows& rows) {
  if (bytes.empty()) return false;
  if (const auto size = engine::ReadPictureSize(bytes); size && engine::PictureSizeProblem(*size)) return false;
  // When the JPEG decoder fails, SDL_image starts again from the first byte.
  if (LooksLikeJpeg(bytes) && DecodeJpegInto(bytes, rows)) return true;
  MemoryReader reader(bytes);
  SDL_Surface* loaded = reader.Get() ? IMG_Load_RW(reader.Get(), 0) : nullptr;
  if (!loaded) return false;
  // The rows must already have the picture's size, as nothing is scaled to fit them.
  const bool ok = SurfaceToRows(loaded, rows);
  SDL_FreeSurface(loaded);
  return ok;
}

bool SdlImageCodec::SavePng(const engine::Image& image, const std::string& path) {
  if (image.Empty()) {
    engine::Log::Error("Error: no picture to write to " + path);
    return false;
  }
  // SDL only reads the pixels here; the surface borrows them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  // This frees only the surface; the pixels stay with the image.
  if (surface) SDL_FreeSurface(surface);
  if (!ok) engine::Log::Error("Error: cannot write " + path + ": " + SDL_GetError());
  return ok;
}

}  // namespace backend
