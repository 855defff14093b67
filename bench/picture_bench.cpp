// A card picture's load (the JPEGs of the content tree's card sets, from memory): the app's decode
// and upload to the software renderer's texture, beside libjpeg-turbo's own decode of the same
// bytes into new RGB rows and beside the old way (SDL_image's RGB surface, a zero-filled RGBA
// picture, a conversion pass, the upload). The app decodes into the texture's own pixels, those of
// the picture it let go where there is one, so its load is also set against the decode into
// memory already touched.
// Every card picture is measured (interleaved runs, the median of each); the table gives the
// median and the maximum over the pictures, of the times and of each picture's own ratio. Fresh
// memory costs its page faults: the lines "into memory already touched" and "into a reused
// picture" show the decodes without them.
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
constexpr int RUNS = 7;  // of each picture
constexpr double GOAL_RATIO = 1.2;

struct Picture {
  fs::path file;
  Bytes bytes;
};

// Every card picture of the tree (the JPEGs in its card sets' Images folders), in name order.
std::vector<Picture> CardPictures(const fs::path& content) {
  std::vector<Picture> pictures;
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    if (entry.path().extension() != ".jpg" || entry.path().parent_path().filename() != "Images") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    Picture p{entry.path(), Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    if (engine::ReadPictureSize(p.bytes)) pictures.push_back(std::move(p));
  }
  std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) { return a.file < b.file; });
  return pictures;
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

struct Spread {
  double median = 0, max = 0;
};
Spread Over(const std::vector<double>& v) { return {Median(v), *std::max_element(v.begin(), v.end())}; }

}  // namespace

int main() {
  const fs::path content = bench::ContentTree();
  const std::vector<Picture> pictures = fs::is_directory(content) ? CardPictures(content) : std::vector<Picture>{};
  if (pictures.empty()) {
    std::printf("picture load: skipped, no card pictures under %s (set TAVIMO_CONTENT)\n", content.c_str());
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
  std::unique_ptr<std::uint8_t[]> rgb;
  std::vector<std::shared_ptr<engine::Texture>> alive;
  engine::Image decoded;
  // Per picture, the medians of its runs; and each picture's ratios.
  std::vector<double> turbo, turboReused, appMs, decode, old, appRatio, touchedRatio;
  std::string slowest;
  for (const Picture& p : pictures) {
    const std::string resourcePath = fs::relative(p.file, content).replace_extension().string();
    std::vector<double> t, r, a, d, o;
    for (int i = 0; i < RUNS; ++i) {
      t.push_back(Ms([&] { LibjpegTurboDecode(p.bytes, rgb); }));
      r.push_back(Ms([&] { LibjpegTurboDecode(p.bytes, rgb, true); }));
      rgb.reset();
      a.push_back(Ms([&] { AppWay(app.Resources(), resourcePath, alive); }));
      d.push_back(Ms([&] { codec.Decode(p.bytes, decoded); }));
      o.push_back(Ms([&] { OldWay(p.bytes, *renderer); }));
    }
    turbo.push_back(Median(t));
    turboReused.push_back(Median(r));
    appMs.push_back(Median(a));
    decode.push_back(Median(d));
    old.push_back(Median(o));
    appRatio.push_back(appMs.back() / turbo.back());
    touchedRatio.push_back(appMs.back() / turboReused.back());
    if (appMs.back() == *std::max_element(appMs.begin(), appMs.end())) slowest = fs::relative(p.file, content).string();
  }
  const Spread t = Over(turbo), r = Over(turboReused), a = Over(appMs), d = Over(decode), o = Over(old);
  const Spread ar = Over(appRatio), tr = Over(touchedRatio);
  std::printf("picture load of every card picture (%zu JPEGs, %d runs each; median and maximum over the pictures)\n",
              pictures.size(), RUNS);
  std::printf("  %-46s %6s %6s   %-13s\n", "", "median", "max", "ratio med/max");
  auto row = [](const char* name, Spread s) { std::printf("  %-46s %6.2f %6.2f ms\n", name, s.median, s.max); };
  auto ratioRow = [](const char* name, Spread s, Spread ratio) {
    std::printf("  %-46s %6.2f %6.2f ms   %.2fx / %.2fx\n", name, s.median, s.max, ratio.median, ratio.max);
  };
  row("libjpeg-turbo's own decode to RGB", t);
  row("  the same into memory already touched", r);
  ratioRow("the app's load: read, decode to RGBA, upload", a, ar);
  std::printf("  %-46s %20s   %.2fx / %.2fx (goal: within %.2fx)   %s\n", "  against the decode into touched memory", "",
              tr.median, tr.max, GOAL_RATIO, tr.max <= GOAL_RATIO ? "met" : (tr.median <= GOAL_RATIO ? "MISSED (max)" : "MISSED"));
  row("  the decode to RGBA into a reused picture", d);
  row("SDL_image, zero fill, conversion, upload (old)", o);
  std::printf("  slowest load: %s\n", slowest.c_str());
  return 0;
}
