#pragma once
// A headless engine for unit tests: a virtual clock with a fixed step, no window, no renderer,
// preferences in memory unless a data directory is given. Step frames explicitly.
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/RealTimeWork.h"

namespace testing_support {

// A virtual clock as the headless one: work in real time (a fetch) ends between two frames.
class ManualClock final : public engine::Clock {
 public:
  explicit ManualClock(double stepSecs) : _step(stepSecs) { engine::RealTimeWork::AttachVirtualClock(); }
  ~ManualClock() override { engine::RealTimeWork::DetachVirtualClock(); }
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;
  double NowSecs() override { return _now; }
  void BeginFrame() override {
    engine::RealTimeWork::RunUntilIdle();
    _now += _step;
  }
  double _now = 0;
  double _step;
};

struct TestWorldOptions {
  double frameSecs = 1.0 / 60.0;
  std::filesystem::path assetsDir{};
  std::filesystem::path dataDir{};  // with it, the cache folder is dataDir/cache, as with --data-dir
  std::uint64_t seed = 1;
};

class TestWorld {
 public:
  explicit TestWorld(TestWorldOptions options = {});
  engine::Engine& GetEngine() { return *_engine; }
  engine::Scene& GetScene() { return _engine->ActiveScene(); }
  engine::SceneObject* Create(std::string name, engine::SceneObject* parent = nullptr) {
    return _engine->CreateObject(std::move(name), parent);
  }
  void Step(int frames = 1);
  // Steps frames until `secs` of clock time have passed.
  void Advance(double secs);
  ManualClock& Clock() { return *_clock; }

 private:
  ManualClock* _clock;
  std::unique_ptr<engine::Engine> _engine;
};

// A fresh empty folder under the system's temporary directory, removed on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace testing_support
