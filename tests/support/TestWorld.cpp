/*
 * Builds a headless engine around a manual clock, steps it frame by frame, and makes temporary
 * folders that are removed again.
 */
#include "support/TestWorld.h"

#include <atomic>
#include <cmath>
#include <random>
#include <unistd.h>

namespace testing_support {

TestWorld::TestWorld(TestWorldOptions options) {
  engine::Backend backend;
  auto clock = std::make_unique<ManualClock>(options.frameSecs);
  // The raw pointer stays usable after the clock moves into the engine, which owns it.
  _clock = clock.get();
  backend.clock = std::move(clock);
  engine::EngineConfig config;
  config.assetsDir = options.assetsDir;
  config.dataDir = options.dataDir;
  if (!options.dataDir.empty()) config.cacheDir = options.dataDir / "cache";
  config.seed = options.seed;
  _engine = std::make_unique<engine::Engine>(std::move(backend), std::move(config));
}

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) _engine->Frame();
}

void TestWorld::Advance(double secs) {
  // The small subtraction keeps rounding from adding a frame: 30.0000000001 steps 30 frames, while
  // 30.5 steps 31.
  const int frames = static_cast<int>(std::ceil(secs / _clock->_step - 1e-9));
  Step(frames);
}

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  // Process id and counter keep parallel programs and folders within one program apart.
  _path = std::filesystem::temp_directory_path() /
          ("tavimo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(_path);
  std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

}  // namespace testing_support
