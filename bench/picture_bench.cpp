// A card picture's load (a 1024 x 1024 JPEG of the content tree, from memory): the app's decode
// and upload to the software renderer's texture, beside libjpeg-turbo's own decode of the same
// bytes into new RGB rows and beside the old way (SDL_image's RGB surface, a zero-filled RGBA
// picture, a conversion pass, the upload). The app decodes into the texture's own pixels, those of
// the picture it let go where there is one, so its load is also set against the decode into
// memory already touched.
// Interleaved runs, medians. Fresh memory costs its page faults: the lines "into memory already
// touched" and "into a reused picture" show the decodes without them.
#include <SDL.h>
#include <SDL_image.h>
#include <jpeglib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "HeadlessApp.h"
#include "backend/sdl/MemoryReader.h"
#include "backend/sdl/SdlImageCodec.h"
#include "backend/sdl/SdlRenderer.h"
#include "engine/Engine.h"
#include "engine/PictureSize.h"
#include "engine/ResourceStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;
constexpr int RUNS = 41;

// The first 1024 x 1024 JPEG of the tree's card pictures.
fs::path CardPicture(const fs::path& content, Bytes& bytes) {
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    if (entry.path().extension() != ".jpg") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const auto size = engine::ReadPictureSize(bytes);
    if (size && size->widthPx == 1024 && size->heightPx == 1024) return entry.path();
  }
  return {};
}

// Into memory of its own, as every load needs (not zero-filled), or into `rgb` again.
bool LibjpegTurboDecode(const Bytes& bytes, std::unique_ptr<std::uint8_t[]>& rgb, bool reuse = false) {
  jpeg_decompress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const size_t stride = static_cast<size_t>(info.output_width) * 3;
  if (!reuse || !rgb) rgb.reset(new std::uint8_t[stride * info.output_height]);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = rgb.get() + info.output_scanline * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

bool OldWay(const Bytes& bytes, backend::SdlRenderer& renderer) {
  backend::MemoryReader reader(bytes);
  SDL_Surface* loaded = IMG_Load_RW(reader.Get(), 0);
  if (!loaded) return false;
  engine::Image image;
  image.Resize(loaded->w, loaded->h);
  SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch, SDL_PIXELFORMAT_RGBA32,
                    image.rgba.data(), loaded->w * 4);
  SDL_FreeSurface(loaded);
  renderer.DestroyTexture(renderer.CreateTexture(image, true));
  return true;
}

// The app's load: the resource store reads, decodes and uploads the picture, which stays alive
// while the next four load (as the study screen keeps a window of five cards).
bool AppWay(engine::ResourceStore& resources, const std::string& path,
            std::vector<std::shared_ptr<engine::Texture>>& alive) {
  auto texture = resources.LoadTexture(path);
  if (!texture) return false;
  resources.Release(texture);  // out of the cache: the next load decodes afresh
  alive.insert(alive.begin(), std::move(texture));
  if (alive.size() > 5) alive.pop_back();
  return true;
}

template <class F>
double Ms(F&& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  const fs::path content = bench::ContentTree();
  Bytes bytes;
  const fs::path picture = fs::is_directory(content) ? CardPicture(content, bytes) : fs::path();
  if (picture.empty()) {
    std::printf("picture load: skipped, no 1024x1024 JPEG under %s (set TAVIMO_CONTENT)\n", content.c_str());
    return 0;
  }
  backend::SdlImageCodec codec;
  auto renderer = backend::SdlRenderer::CreateSoftware([] { return engine::Vector2{1280, 720}; });
  if (!renderer) return 1;
  engine::Backend appBackend;
  appBackend.renderer = backend::SdlRenderer::CreateSoftware([] { return engine::Vector2{1280, 720}; });
  appBackend.images = std::make_unique<backend::SdlImageCodec>();
  engine::EngineConfig config;
  config.assetsDir = content;
  engine::Engine app(std::move(appBackend), config);
  const std::string resourcePath = fs::relative(picture, content).replace_extension().string();
  std::unique_ptr<std::uint8_t[]> rgb;
  std::vector<double> turbo, turboReused, appSecs, decode, old;
  std::vector<std::shared_ptr<engine::Texture>> alive;
  engine::Image decoded;
  for (int i = 0; i < RUNS; ++i) {
    turbo.push_back(Ms([&] { LibjpegTurboDecode(bytes, rgb); }));
    turboReused.push_back(Ms([&] { LibjpegTurboDecode(bytes, rgb, true); }));
    rgb.reset();
    appSecs.push_back(Ms([&] { AppWay(app.Resources(), resourcePath, alive); }));
    decode.push_back(Ms([&] { codec.Decode(bytes, decoded); }));
    old.push_back(Ms([&] { OldWay(bytes, *renderer); }));
  }
  const double t = Median(turbo), r = Median(turboReused), a = Median(appSecs), d = Median(decode), o = Median(old);
  std::printf("picture load of %s (1024x1024 JPEG, %d runs each, medians)\n", picture.filename().c_str(), RUNS);
  std::printf("  %-44s %6.2f ms\n", "libjpeg-turbo's own decode to RGB", t);
  std::printf("  %-44s %6.2f ms   %.2fx\n", "  the same into memory already touched", r, r / t);
  std::printf("  %-44s %6.2f ms   %.2fx\n", "the app's load: read, decode to RGBA, upload", a, a / t);
  std::printf("  %-44s %6.2f ms   %.2fx (goal: within 1.20x)\n", "  against the decode into touched memory", a, a / r);
  std::printf("  %-44s %6.2f ms   %.2fx\n", "  the decode to RGBA into a reused picture", d, d / t);
  std::printf("  %-44s %6.2f ms   %.2fx\n", "SDL_image, zero fill, conversion, upload (old)", o, o / t);
  return 0;
}
