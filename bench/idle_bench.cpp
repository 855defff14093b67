// The main menu left alone in a window: the processor time it costs per second of wall time,
// drawn as the engine draws it (a frame only when something on screen changed, frames paced to
// the display's rate) beside the old way (every frame rasterised and presented, unpaced), in
// one process on the same display. Needs an X display: DISPLAY, else an Xvfb it starts itself.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "support/XDisplay.h"
#include "app/launch/AppLifecycle.h"
#include "backend/sdl/RealClock.h"
#include "backend/sdl/SdlBackend.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;
using bench::ResetServices;
using Clock = std::chrono::steady_clock;
// Frames run this long before the first reading, which keeps start-up and the menu's first frames
// out of the measured stretch.
constexpr double WARM_UP_SECS = 1.5;
constexpr double MEASURED_SECS = 4;
constexpr int RUNS = 3;

// User plus system time of all threads of this process since it started, so only the difference of
// two readings means anything. The X server is another process, and its work is not counted.
double ProcessCpuSecs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto secs = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return secs(usage.ru_utime) + secs(usage.ru_stime);
}

struct Measure {
  // Stays at -1 when no window or app came up, which main takes as a failed run. Several busy
  // threads can push it above 1.
  double cpuPerSec = -1;
  long long framesDrawn = 0;
  long long frames = 0;
};

// The menu in a 1280 x 720 window; `oldWay`: every frame drawn and none paced.
Measure IdleMenu(const fs::path& content, const fs::path& dataDir, bool oldWay) {
  ResetServices();
  backend::SdlBackendOptions sdl;
  auto made = backend::MakeSdlBackend(sdl);
  if (!made) return {};
  // The clock has to be swapped here, before the backend is moved into the engine below.
  if (oldWay) made->clock = std::make_unique<backend::RealClock>(backend::RealClock::Duration::zero());
  app::LaunchOptions options;
  options.assetsDir = content;
  options.dataDir = dataDir;
  engine::EngineConfig config = app::MakeEngineConfig(options);
  config.skipUnchangedFrames = !oldWay;
  Measure m;
  {
    // The inner block destroys the engine before the services are reset a second time.
    engine::Engine engine(std::move(*made), config);
    if (!app::StartApp(engine, options)) return {};
    auto runFor = [&](double secs) {
      // The time is checked only between frames, so a run overshoots by up to one frame.
      const auto end = Clock::now() + std::chrono::duration<double>(secs);
      while (Clock::now() < end && !engine.QuitRequested()) engine.Frame();
    };
    runFor(WARM_UP_SECS);
    const double cpu0 = ProcessCpuSecs();
    const long long drawn0 = engine.FramesDrawn();
    const int frame0 = engine.GetTime().frameCount;
    const auto t0 = Clock::now();
    runFor(MEASURED_SECS);
    // Divides by the time that really passed, not by MEASURED_SECS, because of that overshoot: 0.2
    // s of CPU over 4.0 s gives 0.05.
    m.cpuPerSec = (ProcessCpuSecs() - cpu0) / std::chrono::duration<double>(Clock::now() - t0).count();
    m.framesDrawn = engine.FramesDrawn() - drawn0;
    m.frames = engine.GetTime().frameCount - frame0;
  }
  ResetServices();
  return m;
}

}  // namespace

int main() {
  const fs::path content = bench::ContentTree();
  if (!fs::is_regular_file(content / "jpg_aspects.txt")) {
    std::printf("idle main menu: skipped, no content tree at %s (set TAVIMO_CONTENT)\n", content.c_str());
    return 0;
  }
  // The final 0 keeps a video driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "x11", 0);
  const testing_support::XDisplay display;
  if (!display.Available()) {
    std::printf("idle main menu: skipped, no X display and no Xvfb\n");
    return 0;
  }
  engine::Log::SetStderrEnabled(false);
  const fs::path scratch = fs::temp_directory_path() / ("tavimo-idle-" + std::to_string(getpid()));
  std::vector<double> now, old;
  Measure lastNow, lastOld;
  for (int i = 0; i < RUNS; ++i) {
    // Each run gets an empty data directory, so nothing saved by the run before it changes what
    // the menu does.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    lastOld = IdleMenu(content, scratch, true);
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    lastNow = IdleMenu(content, scratch, false);
    // A failure in either way drops the whole pair, which keeps both lists the same length; the
    // medians then use the pairs before it.
    if (lastNow.cpuPerSec < 0 || lastOld.cpuPerSec < 0) break;
    now.push_back(lastNow.cpuPerSec);
    old.push_back(lastOld.cpuPerSec);
  }
  fs::remove_all(scratch);
  if (now.empty()) {
    std::printf("idle main menu: failed, no window\n");
    return 1;
  }
  std::sort(now.begin(), now.end());
  std::sort(old.begin(), old.end());
  // With three runs this is index 1, the middle value; with only two it is the larger.
  const double medianNow = now[now.size() / 2], medianOld = old[old.size() / 2];
  std::printf("idle main menu in a 1280x720 window (DISPLAY=%s, %.0f s measured, %d runs each)\n",
              std::getenv("DISPLAY"), MEASURED_SECS, RUNS);
  // The frame counts come from the last run, not from the one that gave the median.
  std::printf("  %-34s %6.3f s CPU per s   %lld of %lld frames drawn\n", "drawn when changed, paced", medianNow,
              lastNow.framesDrawn, lastNow.frames);
  std::printf("  %-34s %6.3f s CPU per s   %lld of %lld frames drawn\n", "every frame drawn, unpaced (old)", medianOld,
              lastOld.framesDrawn, lastOld.frames);
  // Medians of 0.02 and 0.50 would print 0.040x. The goal is only printed and does not affect the
  // exit code.
  std::printf("  ratio (medians)    %.3fx (goal: within 0.10x)\n", medianNow / medianOld);
  return 0;
}
