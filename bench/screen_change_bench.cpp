// The longest frame of each screen change, at 1280 x 720 with every frame drawn by the software
// renderer (goal: none over 20 ms): a tap on a tile into the study screen, the back key to the
// menu, and the same visit again; and, for start-up, the menu's build with its first frames.
// Wall time of each Engine::Frame (and of the build), headless, medians of the runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int RUNS = 5;
constexpr int FRAMES_AFTER = 90;  // frames measured after each change (1.5 s)

struct Change {
  std::string name;
  std::vector<double> longestMs;  // per run
};

double FrameMs(engine::Engine& engine) {
  const auto start = Clock::now();
  engine.Frame();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double LongestOf(engine::Engine& engine, int frames) {
  double longest = 0;
  for (int i = 0; i < frames; ++i) longest = std::max(longest, FrameMs(engine));
  return longest;
}

// The press and release frames are the change's first two frames; their longest, or -1.
double TapTile(engine::Engine& engine, const char* tileName) {
  engine::SceneObject* tile = engine.Find(tileName);
  if (!tile) return -1;
  for (engine::Camera* c : engine.Cameras())
    if (c->cullingMask & (1u << tile->Layer())) {
      const engine::Vector2 screen = c->WorldToScreenPoint(tile->GetTransform().Position()).XY();
      engine.GetInput().PointerDown(0, screen);
      const double pressMs = FrameMs(engine);
      engine.GetInput().PointerUp(0, screen);
      return std::max(pressMs, FrameMs(engine));
    }
  return -1;
}

}  // namespace

int main() {
  std::vector<Change> changes{{"start: the menu built (start-up)", {}},  {"menu -> study screen", {}}, {"study screen -> menu", {}},
                              {"menu -> study screen again", {}}, {"study screen -> menu again", {}}};
  for (int run = 0; run < RUNS; ++run) {
    auto app = bench::StudyApp::Make(true);
    if (!app) {
      std::printf("screen changes: skipped, no content tree (set TAVIMO_CONTENT)\n");
      return 0;
    }
    engine::Engine& engine = *app->engine;
    const auto start = Clock::now();
    engine.LoadSceneNow(0);
    const double build = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    changes[0].longestMs.push_back(std::max(build, LongestOf(engine, FRAMES_AFTER)));
    for (int visit = 0; visit < 2; ++visit) {
      const double tapMs = TapTile(engine, "AnimalsHome");
      if (tapMs < 0) return 1;
      changes[1 + 2 * visit].longestMs.push_back(std::max(tapMs, LongestOf(engine, FRAMES_AFTER + 60)));
      if (engine.ActiveScene().BuildIndex() != 1) return std::printf("screen changes: the tap did not open the study screen\n"), 1;
      engine.GetInput().KeyDown(engine::KeyCode::Escape);
      const double keyMs = FrameMs(engine);
      engine.GetInput().KeyUp(engine::KeyCode::Escape);
      changes[2 + 2 * visit].longestMs.push_back(std::max(keyMs, LongestOf(engine, FRAMES_AFTER)));
      if (engine.ActiveScene().BuildIndex() != 0) return std::printf("screen changes: the back key did not open the menu\n"), 1;
    }
  }
  std::printf("longest frame of each screen change (1280x720, software drawing, %d runs, medians; goal: within 20 ms)\n",
              RUNS);
  for (Change& c : changes) {
    std::sort(c.longestMs.begin(), c.longestMs.end());
    std::printf("  %-30s %6.1f ms\n", c.name.c_str(), c.longestMs[c.longestMs.size() / 2]);
  }
  return 0;
}
