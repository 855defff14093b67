// The main menu left alone in a window: the processor time the running app (a process of its
// own, `tavimo` as a user starts it) spends per second of wall time, and its resident memory,
// beside a bare SDL2 window on the same drawing path that has drawn one frame and waits for
// events (the floor of an idle window). Both on CPUs 0 and 1, in an X display (DISPLAY, else an
// Xvfb it starts itself). The goal is GCompris's idle menu, measured at 1.3-1.7 % of a core on
// such a machine (GCompris is not run here): at most 1.3 %.
#include <SDL.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "HeadlessApp.h"
#include "support/XDisplay.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr double WARM_UP_SECS = 3;  // the menu's first animations end; the frames slow down
constexpr double MEASURED_SECS = 8;
constexpr int RUNS = 3;
constexpr double GOAL_PERCENT = 1.3;
constexpr double RSS_GOAL_MB = 46;  // as measured before on the idle menu

int BareIdle() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 48, 77, 120, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  for (SDL_Event event;;) {
    if (SDL_WaitEvent(&event) && event.type == SDL_QUIT) break;
  }
  SDL_Quit();
  return 0;
}

struct Usage {
  double cpuPercent = -1;  // of one core
  double rssMb = 0;
};

double ProcessCpuSecs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string skip;
  for (int i = 0; i < 11; ++i) fields >> skip;  // state ... cmajflt
  double utime = 0, stime = 0;
  fields >> utime >> stime;
  return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double RssMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return 0;
}

// Starts `command`, lets it settle, and measures it while it is left alone; then ends it.
Usage MeasureIdle(std::vector<std::string> command) {
  std::vector<char*> argv;
  for (std::string& a : command) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", 1 /* O_WRONLY */, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", 1, 0);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) return {};
  std::this_thread::sleep_for(std::chrono::duration<double>(WARM_UP_SECS));
  Usage usage;
  const double cpu0 = ProcessCpuSecs(pid);
  const auto t0 = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(MEASURED_SECS));
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  usage.cpuPercent = (ProcessCpuSecs(pid) - cpu0) / wall * 100;
  usage.rssMb = RssMb(pid);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return usage;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--bare-idle") return BareIdle();
  const fs::path content = bench::ContentTree();
  if (!fs::is_regular_file(content / "jpg_aspects.txt")) {
    std::printf("idle main menu: skipped, no content tree at %s (set TAVIMO_CONTENT)\n", content.c_str());
    return 0;
  }
  cpu_set_t cores;
  CPU_ZERO(&cores);
  CPU_SET(0, &cores);
  CPU_SET(1, &cores);
  sched_setaffinity(0, sizeof cores, &cores);  // inherited by the Xvfb and the programs measured
  setenv("SDL_VIDEODRIVER", "x11", 0);
  const testing_support::XDisplay display;
  if (!display.Available()) {
    std::printf("idle main menu: skipped, no X display and no Xvfb\n");
    return 0;
  }
  const fs::path self = fs::read_symlink("/proc/self/exe");
  const char* binaryEnv = std::getenv("TAVIMO_BINARY");
  const fs::path tavimo = binaryEnv ? fs::path(binaryEnv) : self.parent_path().parent_path() / "tavimo";
  const fs::path scratch = fs::temp_directory_path() / ("tavimo-idle-" + std::to_string(getpid()));
  std::vector<double> app, bare, rss;
  for (int i = 0; i < RUNS; ++i) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const Usage a = MeasureIdle({tavimo.string(), "--assets", content.string(), "--data-dir", scratch.string(), "--size",
                                 "1280x720"});
    const Usage b = MeasureIdle({self.string(), "--bare-idle"});
    if (a.cpuPercent < 0 || b.cpuPercent < 0) {
      std::printf("idle main menu: failed to start\n");
      return 1;
    }
    app.push_back(a.cpuPercent);
    bare.push_back(b.cpuPercent);
    rss.push_back(a.rssMb);
  }
  fs::remove_all(scratch);
  const double a = Median(app), b = Median(bare), r = Median(rss);
  std::printf("idle main menu in a 1280x720 window (DISPLAY=%s, CPUs 0 and 1, %.0f s measured after %.0f s, %d runs)\n",
              std::getenv("DISPLAY"), MEASURED_SECS, WARM_UP_SECS, RUNS);
  std::printf("  %-38s %6.2f %% of a core   goal <= %.1f %% (GCompris's idle menu: 1.3-1.7 %%)   %s\n", "tavimo", a,
              GOAL_PERCENT, a <= GOAL_PERCENT ? "met" : "MISSED");
  std::printf("  %-38s %6.2f %% of a core\n", "bare SDL2 window waiting for events", b);
  std::printf("  %-38s %6.1f MB          goal <= %.0f MB   %s\n", "tavimo resident memory", r, RSS_GOAL_MB,
              r <= RSS_GOAL_MB ? "met" : "MISSED");
  return 0;
}
