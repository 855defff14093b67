// Start-up to the first presented frame: `tavimo --exit-after-first-frame` beside a bare SDL2
// program (this program run with --bare-first-frame) that opens a window and presents one
// frame. Both run as fresh processes on the same video driver: "offscreen", then "x11" (on
// DISPLAY, else an Xvfb of its own), or only the one SDL_VIDEODRIVER names. Each time runs from
// the start of the process to the moment its "First frame" line arrives. Prints medians,
// minimums and the ratio; then the quitting, from that line to the end of the process,
// windowed and headless.
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/XDisplay.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr const char* MARKER = "First frame";
constexpr int RUNS = 15;

int BareFirstFrame() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                                  : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 48, 77, 120, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::fprintf(stderr, "%s presented\n", MARKER);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

struct Timing {
  double firstFrameSecs = -1;  // from the spawn until the child reports its first frame
  double quitSecs = -1;        // from that report until the child has ended
};

// Negative times on failure.
Timing TimeToFirstFrame(const std::vector<std::string>& command) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  std::vector<std::string> args = command;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, pipeFds[1], 2);
  posix_spawn_file_actions_addclose(&files, pipeFds[0]);
  const auto start = Clock::now();
  pid_t pid = 0;
  const int error = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  close(pipeFds[1]);
  double seconds = -1;
  Timing timing;
  if (error == 0) {
    std::string seen;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
      seen.append(buffer, static_cast<size_t>(n));
      if (seconds < 0 && seen.find(MARKER) != std::string::npos)
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double endSecs = std::chrono::duration<double>(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || seconds < 0) {
      std::fprintf(stderr, "%s failed:\n%s\n", argv[0], seen.c_str());
    } else {
      timing = {seconds, endSecs - seconds};
    }
  }
  close(pipeFds[0]);
  return timing;
}

struct Summary {
  double medianMs = 0;
  double minMs = 0;
};

Summary Summarize(std::vector<double> secs) {
  std::sort(secs.begin(), secs.end());
  return {secs[secs.size() / 2] * 1000, secs.front() * 1000};
}

// Start-up and quit of the app beside the bare window on the video driver in SDL_VIDEODRIVER.
int MeasureOnDriver(const std::vector<std::string>& app, const std::vector<std::string>& bare) {
  std::vector<std::string> headless = app;
  headless.insert(headless.begin() + 1, "--headless");

  std::vector<double> appSecs, bareSecs, appQuit, bareQuit, headlessQuit;
  TimeToFirstFrame(app);  // warm the file cache for both
  TimeToFirstFrame(bare);
  for (int i = 0; i < RUNS; ++i) {
    const Timing a = TimeToFirstFrame(app), b = TimeToFirstFrame(bare), h = TimeToFirstFrame(headless);
    if (a.firstFrameSecs < 0 || b.firstFrameSecs < 0 || h.firstFrameSecs < 0) return 1;
    appSecs.push_back(a.firstFrameSecs);
    bareSecs.push_back(b.firstFrameSecs);
    appQuit.push_back(a.quitSecs);
    bareQuit.push_back(b.quitSecs);
    headlessQuit.push_back(h.quitSecs);
  }
  const Summary appTime = Summarize(appSecs), bareTime = Summarize(bareSecs);
  std::printf("start-up to first presented frame (SDL_VIDEODRIVER=%s, %d runs each)\n", std::getenv("SDL_VIDEODRIVER"),
              RUNS);
  std::printf("  %-18s median %7.1f ms   min %7.1f ms\n", "tavimo", appTime.medianMs, appTime.minMs);
  std::printf("  %-18s median %7.1f ms   min %7.1f ms\n", "bare SDL2 window", bareTime.medianMs, bareTime.minMs);
  std::printf("  ratio (medians)    %.2fx (goal: within 1.50x)\n", appTime.medianMs / bareTime.medianMs);
  const Summary quitTime = Summarize(appQuit), bareQuitTime = Summarize(bareQuit), headlessTime = Summarize(headlessQuit);
  std::printf("quitting: from the last frame to the end of the process (goal: within 20 ms)\n");
  std::printf("  %-18s median %7.1f ms   min %7.1f ms\n", "tavimo windowed", quitTime.medianMs, quitTime.minMs);
  std::printf("  %-18s median %7.1f ms   min %7.1f ms\n", "tavimo headless", headlessTime.medianMs, headlessTime.minMs);
  std::printf("  %-18s median %7.1f ms   min %7.1f ms\n", "bare SDL2 window", bareQuitTime.medianMs, bareQuitTime.minMs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--bare-first-frame") return BareFirstFrame();

  const fs::path self = fs::read_symlink("/proc/self/exe");
  const char* binaryEnv = std::getenv("TAVIMO_BINARY");
  const fs::path tavimo = binaryEnv ? fs::path(binaryEnv) : self.parent_path().parent_path() / "tavimo";
  const char* contentEnv = std::getenv("TAVIMO_CONTENT");
  fs::path content = contentEnv ? fs::path(contentEnv) : self.parent_path().parent_path() / "content";
  const fs::path scratch = fs::temp_directory_path() / ("tavimo-startup-" + std::to_string(getpid()));
  fs::create_directories(scratch / "data");
  if (!fs::is_directory(content)) {
    content = scratch / "content";
    fs::create_directories(content);
  }
  const std::vector<std::string> app{tavimo.string(), "--exit-after-first-frame", "--assets", content.string(),
                                     "--data-dir", (scratch / "data").string()};
  const std::vector<std::string> bare{self.string(), "--bare-first-frame"};

  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  const std::vector<std::string> drivers = chosen && *chosen ? std::vector<std::string>{chosen}
                                                             : std::vector<std::string>{"offscreen", "x11"};
  int failed = 0;
  for (const std::string& driver : drivers) {
    setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    std::optional<testing_support::XDisplay> display;
    if (driver == "x11" && !display.emplace().Available()) {
      std::printf("start-up on x11: skipped, no X display and no Xvfb\n");
      continue;
    }
    failed |= MeasureOnDriver(app, bare);
  }
  fs::remove_all(scratch);
  return failed;
}
