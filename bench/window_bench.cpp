// Frames in a real window, as a child sees them: the app on the desktop backend in an X window
// (DISPLAY, else an Xvfb of its own) drawn by SDL's software renderer, its frames paced as in a
// real run, the whole benchmark (and the Xvfb it starts) on two processor cores. Beside each
// scene of the app, in the same run, a bare SDL2 program draws the same kind of frames on the same
// drawing path (the same renderer into the same kind of window): the reference.
//
// For each scene: the moving frames (those the app draws while something moves), the share of
// them that came more than 20 ms after the frame before (one a display refresh late or more),
// the processor time the main thread spent on a frame (90th and 99th percentile), the heap
// allocations of steady frames (counted at malloc, in the main thread; a frame that made or
// freed a texture is a load, not a steady frame) and the time SDL_RenderPresent takes. Each row
// prints the app's figure, the reference's, their ratio and the goal, and says whether the goal
// is met.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "HeadlessApp.h"
#include "support/XDisplay.h"
#include "app/exam/Balloon.h"
#include "app/exam/BalloonGenerator.h"
#include "app/exam/Exam.h"
#include "app/launch/AppLifecycle.h"
#include "app/navigation/Levels.h"
#include "app/settings/Params.h"
#include "backend/sdl/RealClock.h"
#include "backend/sdl/SdlBackend.h"
#include "canvas/CameraTransition.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr double LATE_MS = 20;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// ---- the presents, as they happen (SDL_RenderPresent of this program wraps SDL's) ----

double gPresentMs = 0;        // of the frame under way
long gPresentAllocations = 0;  // the same
std::atomic<long> gEvents{0};  // log lines written and sounds started, so far

}  // namespace

// A sound started is an event of its frame (SDL_mixer's Mix_PlayChannel is this function).
extern "C" int Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks) {
  using Play = int (*)(int, Mix_Chunk*, int, int);
  static const auto play = reinterpret_cast<Play>(dlsym(RTLD_NEXT, "Mix_PlayChannelTimed"));
  ++gEvents;
  return play(channel, chunk, loops, ticks);
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  using Flush = int (*)(SDL_Renderer*);
  static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "SDL_RenderFlush"));
  flush(renderer);  // what is still queued is drawing, not presenting
  const auto start = Clock::now();
  const long allocations = bench::ThreadAllocations();
  present(renderer);
  gPresentAllocations += bench::ThreadAllocations() - allocations;
  gPresentMs += Ms(Clock::now() - start);
}

namespace {

struct FrameSample {
  double endMs = 0;  // since the run began, after the frame (its present included)
  double cpuMs = 0;
  double presentMs = 0;
  long allocations = 0;  // of the main thread, outside SDL_RenderPresent
  long presentAllocations = 0;
  bool moving = false;
  // Nothing happened but motion: no texture made or freed, no line logged, no sound started
  // (the app logs what it does; a frame that loads a card or plays a sound is an event).
  bool steady = false;
};

struct Figures {
  int moving = 0;
  int late = 0;
  double cpuP90 = 0, cpuP99 = 0;
  double presentMedian = 0;
  int steady = 0;
  long steadyAllocations = 0;
  int allocatingSteady = 0;
  int presents = 0;
  long presentAllocations = 0;

  double LatePercent() const { return moving ? 100.0 * late / moving : 0; }
  double AllocationsPerSteadyFrame() const { return steady ? static_cast<double>(steadyAllocations) / steady : 0; }
  double AllocationsPerPresent() const { return presents ? static_cast<double>(presentAllocations) / presents : 0; }
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

Figures Summarize(const std::vector<FrameSample>& frames) {
  Figures f;
  std::vector<double> cpu, present;
  for (size_t i = 1; i < frames.size(); ++i) {
    const FrameSample& s = frames[i];
    if (!s.moving) continue;
    ++f.moving;
    if (s.endMs - frames[i - 1].endMs > LATE_MS) ++f.late;
    cpu.push_back(s.cpuMs);
    if (s.presentMs > 0) {
      present.push_back(s.presentMs);
      ++f.presents;
      f.presentAllocations += s.presentAllocations;
    }
    if (s.steady) {
      ++f.steady;
      f.steadyAllocations += s.allocations;
      f.allocatingSteady += s.allocations > 0;
    }
  }
  f.cpuP90 = Percentile(cpu, 0.9);
  f.cpuP99 = Percentile(cpu, 0.99);
  f.presentMedian = Percentile(present, 0.5);
  return f;
}

// Runs `frame` paced as the desktop loop paces it (RealClock) for `secs`, sampling each.
template <class F>
std::vector<FrameSample> Sample(double secs, F frame) {
  std::vector<FrameSample> frames;
  frames.reserve(static_cast<size_t>(secs * 70));
  backend::RealClock pacing;
  const auto start = Clock::now();
  while (Ms(Clock::now() - start) < secs * 1000) {
    pacing.BeginFrame();
    FrameSample s;
    const long allocations = bench::ThreadAllocations();
    const std::uint64_t textures = engine::Texture::Generation();
    const long events = gEvents;
    gPresentMs = 0;
    gPresentAllocations = 0;
    const double cpu = ThreadCpuMs();
    s.moving = frame();
    s.cpuMs = ThreadCpuMs() - cpu;
    s.endMs = Ms(Clock::now() - start);
    s.presentMs = gPresentMs;
    s.presentAllocations = gPresentAllocations;
    s.allocations = bench::ThreadAllocations() - allocations - gPresentAllocations;
    s.steady = engine::Texture::Generation() == textures && gEvents == events;
    frames.push_back(s);
  }
  return frames;
}

// ---- the app ----

struct Window {
  int widthPx;
  int heightPx;
};

// The app in a window with its start scene `scene`, run by `drive` (called before each frame,
// true while something moves) for `secs`.
std::vector<FrameSample> RunApp(const fs::path& content, Window window, int scene, double secs,
                                const std::function<bool(engine::Engine&)>& drive) {
  bench::ResetServices();
  const fs::path data = fs::temp_directory_path() / ("tavimo-window-" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  app::LaunchOptions options;
  options.assetsDir = content;
  options.dataDir = data;
  options.widthPx = window.widthPx;
  options.heightPx = window.heightPx;
  options.sizeGiven = true;
  options.startScene = scene;
  backend::SdlBackendOptions sdl;
  sdl.widthPx = window.widthPx;
  sdl.heightPx = window.heightPx;
  std::vector<FrameSample> frames;
  if (auto made = backend::MakeSdlBackend(sdl)) {
    made->clock = std::make_unique<backend::RealClock>(backend::RealClock::Duration::zero());  // paced by Sample
    engine::Engine engine(std::move(*made), app::MakeEngineConfig(options));
    if (app::StartApp(engine, options)) {
      for (int i = 0; i < 30; ++i) engine.Frame();  // the scene built and its first pictures loaded
      frames = Sample(secs, [&] {
        const bool moving = drive(engine);
        engine.Frame();
        return moving;
      });
    } else {
      std::fprintf(stderr, "window benchmark: the app did not start scene %d\n", scene);
    }
  } else {
    std::fprintf(stderr, "window benchmark: no window (%s)\n", SDL_GetError());
  }
  bench::ResetServices();
  fs::remove_all(data);
  return frames;
}

std::vector<FrameSample> AppSlideShow(const fs::path& content, Window window) {
  app::Params::Put("CardSet", std::string("AnimalsHome"));
  app::Params::Put("CurrentResName", std::string("dog"));
  return RunApp(content, window, app::Levels::SlideShow, 14, [](engine::Engine& engine) {
    const auto* transition = engine.FindObjectOfType<canvas::CameraTransition>();
    return transition && transition->IsRunning();
  });
}

// A child who answers every question as soon as the cards have landed: each question's cards fly
// in with the pictures they load.
std::vector<FrameSample> AppExamCards(const fs::path& content, Window window) {
  app::Params::Put("CardSet", std::string("AnimalsHome"));
  return RunApp(content, window, app::Levels::Exam, 20, [](engine::Engine& engine) {
    auto* exam = engine.FindObjectOfType<app::Exam>();
    if (!exam) return false;
    const bool flying = exam->IsAnyScreenCardAnimationPlayed();
    if (!flying && exam->clickedScreenCardIndex < 0) exam->OnAutoExamClick();
    return flying;
  });
}

// A finger going back and forth over the middle of the study screen, released every 40 frames
// (the card row springs to a card after each release and the next card loads).
std::vector<FrameSample> AppSwipes(const fs::path& content, Window window) {
  app::Params::Put("CardSet", std::string("AnimalsHome"));
  int frame = 0;
  engine::Vector2 finger{window.widthPx / 2.0f, window.heightPx / 2.0f};
  const float step = static_cast<float>(window.widthPx) / 100;
  return RunApp(content, window, app::Levels::StudyCards, 10, [&](engine::Engine& engine) {
    engine::Input& input = engine.GetInput();
    const int phase = frame % 40;
    if (phase == 0) {
      input.PointerDown(0, finger);
    } else if (phase == 39) {
      input.PointerUp(0, finger);
    } else {
      finger.x += (frame / 40) % 2 ? step : -step;
      input.PointerMove(0, finger);
    }
    ++frame;
    return true;
  });
}

// Thirty balloons rising, each put back at the bottom when it nears the top.
std::vector<FrameSample> AppBalloons(const fs::path& content, Window window) {
  app::Params::Put("CardSet", std::string("AnimalsHome"));
  bool started = false;
  return RunApp(content, window, app::Levels::Exam, 8, [&](engine::Engine& engine) {
    auto* exam = engine.FindObjectOfType<app::Exam>();
    app::BalloonGenerator* generator = exam ? exam->balloonGenerator.Get() : nullptr;
    if (!generator) return false;
    engine::SceneObject& balloons = generator->Owner();
    if (!started) {
      generator->generationTimeMin = generator->generationTimeMax = 0;  // one balloon a frame
      generator->StartBalloonGeneration(false);
      started = true;
    } else if (generator->generate && balloons.ChildCount() >= 30) {
      generator->StopBalloonGeneration();
    }
    const float top = static_cast<float>(window.heightPx) / 2 * 0.6f;
    for (int i = 0; i < balloons.ChildCount(); ++i) {
      engine::Transform& at = balloons.Child(i)->GetTransform();
      if (auto* balloon = balloons.Child(i)->GetComponent<app::Balloon>()) balloon->speed = 5;
      if (at.LocalPosition().y > top) at.SetLocalPosition({at.LocalPosition().x, -top, at.LocalPosition().z});
    }
    return !generator->generate;
  });
}

// ---- the reference: a bare SDL2 program on the same drawing path ----

struct Bare {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Texture*> pictures;
  int w = 0, h = 0;

  Bare(Window size, const std::vector<fs::path>& files) : w(size.widthPx), h(size.heightPx) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    for (const fs::path& file : files) pictures.push_back(Load(file));
  }
  ~Bare() {
    for (SDL_Texture* t : pictures)
      if (t) SDL_DestroyTexture(t);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool Ok() const {
    return renderer && std::all_of(pictures.begin(), pictures.end(), [](SDL_Texture* t) { return t != nullptr; });
  }
  SDL_Texture* Load(const fs::path& file) const {
    SDL_Surface* surface = renderer ? IMG_Load(file.c_str()) : nullptr;
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // as smooth as the app's
    return texture;
  }
  // `texture` over `dst`, cropped to its shape from the middle (as a card picture fills the screen).
  void Cover(SDL_Texture* texture, const SDL_Rect& dst, Uint8 alpha = 255) const {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const double aspect = static_cast<double>(dst.w) / dst.h;
    SDL_Rect src{0, 0, tw, th};
    if (static_cast<double>(tw) / th > aspect) {
      src.w = static_cast<int>(th * aspect);
      src.x = (tw - src.w) / 2;
    } else {
      src.h = static_cast<int>(tw / aspect);
      src.y = (th - src.h) / 2;
    }
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_RenderCopy(renderer, texture, &src, &dst);
  }
  void Clear() const {
    SDL_SetRenderDrawColor(renderer, 237, 242, 250, 255);
    SDL_RenderClear(renderer);
  }
};

// Two card pictures cross-fading over the whole window, one second each way.
std::vector<FrameSample> BareBlend(const std::vector<fs::path>& pictures, Window window) {
  Bare bare(window, {pictures[0], pictures[1]});
  if (!bare.Ok()) return {};
  const auto start = Clock::now();
  return Sample(6, [&] {
    const double t = std::fmod(Ms(Clock::now() - start) / 1000, 1.0);
    bare.Cover(bare.pictures[0], {0, 0, bare.w, bare.h});
    bare.Cover(bare.pictures[1], {0, 0, bare.w, bare.h}, static_cast<Uint8>(t * 255));
    SDL_RenderPresent(bare.renderer);
    return true;
  });
}

// Four card pictures loaded and flying from below the window into their cells (half a second),
// again and again.
std::vector<FrameSample> BareCards(const std::vector<fs::path>& pictures, Window window) {
  Bare bare(window, {});
  if (!bare.Ok()) return {};
  std::vector<SDL_Texture*> cards(4, nullptr);
  auto startedAt = Clock::now() - std::chrono::seconds(10);
  size_t next = 0;
  return Sample(8, [&] {
    double t = Ms(Clock::now() - startedAt) / 500;
    if (t > 2) {  // half a second of flight, half a second at rest
      for (SDL_Texture*& card : cards) {
        if (card) SDL_DestroyTexture(card);
        card = bare.Load(pictures[next++ % pictures.size()]);
      }
      startedAt = Clock::now();
      t = 0;
    }
    if (t > 1) return false;
    bare.Clear();
    const int cw = bare.w / 2 - 30, ch = bare.h / 2 - 30;
    const double lift = (1 - t) * (1 - t) * bare.h;
    for (int i = 0; i < 4; ++i) {
      const SDL_Rect dst{20 + (i % 2) * (cw + 20), 20 + (i / 2) * (ch + 20) + static_cast<int>(lift), cw, ch};
      if (cards[static_cast<size_t>(i)]) bare.Cover(cards[static_cast<size_t>(i)], dst);
    }
    SDL_RenderPresent(bare.renderer);
    return true;
  });
}

// Two card pictures side by side sliding back and forth, as a finger drags the row of cards.
std::vector<FrameSample> BareSwipes(const std::vector<fs::path>& pictures, Window window) {
  Bare bare(window, {pictures[0], pictures[1]});
  if (!bare.Ok()) return {};
  int frame = 0;
  return Sample(6, [&] {
    const int phase = frame % 80;
    const int offset = (phase < 40 ? phase : 80 - phase) * bare.w / 100;
    ++frame;
    bare.Clear();
    bare.Cover(bare.pictures[0], {-offset, 0, bare.w, bare.h});
    bare.Cover(bare.pictures[1], {bare.w - offset, 0, bare.w, bare.h});
    SDL_RenderPresent(bare.renderer);
    return true;
  });
}

// Thirty balloons of the app's own balloon atlas (pictures with transparency), of 15 to 30 % of
// the window's height, rising over a card picture.
std::vector<FrameSample> BareBalloons(const std::vector<fs::path>& pictures, const fs::path& balloons, Window window) {
  Bare bare(window, {pictures[0], balloons});
  if (!bare.Ok()) return {};
  int frame = 0;
  return Sample(6, [&] {
    ++frame;
    bare.Cover(bare.pictures[0], {0, 0, bare.w, bare.h});
    for (int i = 0; i < 30; ++i) {
      const int h = bare.h * (15 + (i * 7) % 16) / 100, w = h * 200 / 280;
      const int y = bare.h - ((frame * 2 + i * 97) % (bare.h + h));
      const SDL_Rect sprite{2 + (i % 5) * 202, 2, 200, 280};  // the atlas's first row
      const SDL_Rect at{(i * 131) % (bare.w - w), y, w, h};
      SDL_RenderCopy(bare.renderer, bare.pictures[1], &sprite, &at);
    }
    SDL_RenderPresent(bare.renderer);
    return true;
  });
}

// ---- the table ----

struct Goal {
  double latePercent = 2;  // at most this share of moving frames late
  double cpuP99Ms = 16.7;
};

int gMissed = 0;

const char* Verdict(bool met) {
  if (!met) ++gMissed;
  return met ? "met" : "MISSED";
}

double Ratio(double app, double reference) { return reference > 0 ? app / reference : 0; }

void PrintScene(const char* name, const std::vector<FrameSample>& app, const std::vector<FrameSample>& reference,
                Goal goal) {
  const Figures a = Summarize(app), r = Summarize(reference);
  std::printf("%s\n", name);
  if (a.moving == 0 || r.moving == 0) {
    std::printf("  no moving frames (app %d, reference %d): FAILED\n", a.moving, r.moving);
    ++gMissed;
    return;
  }
  std::printf("  %-36s %8d  %10d\n", "moving frames", a.moving, r.moving);
  std::printf("  %-36s %7.1f %%  %8.1f %%  %6s  %-16s %s\n", "later than 20 ms", a.LatePercent(), r.LatePercent(), "",
              ("<= " + std::to_string(static_cast<int>(goal.latePercent)) + " %").c_str(),
              Verdict(a.LatePercent() <= goal.latePercent));
  char goalText[32];
  std::snprintf(goalText, sizeof goalText, "p99 <= %.1f ms", goal.cpuP99Ms);
  std::printf("  %-36s %5.1f/%4.1f  %5.1f/%4.1f  %5.2fx  %-16s %s\n", "CPU per frame, ms (p90/p99)", a.cpuP90, a.cpuP99,
              r.cpuP90, r.cpuP99, Ratio(a.cpuP99, r.cpuP99), goalText, Verdict(a.cpuP99 <= goal.cpuP99Ms));
  std::printf("  %-36s %8.1f  %10.1f  %5.2fx\n", "SDL_RenderPresent, ms (median)", a.presentMedian, r.presentMedian,
              Ratio(a.presentMedian, r.presentMedian));
  std::printf("  %-36s %8.2f  %10.2f  %6s  %-16s %s\n", "allocations per steady frame", a.AllocationsPerSteadyFrame(),
              r.AllocationsPerSteadyFrame(), "", "0", Verdict(a.steadyAllocations == 0));
  std::printf("  %-36s %3d of %-4d\n", "steady frames that allocate", a.allocatingSteady, a.steady);
  std::printf("  %-36s %8.2f  %10.2f  %5.2fx\n", "allocations in SDL_RenderPresent", a.AllocationsPerPresent(),
              r.AllocationsPerPresent(), Ratio(a.AllocationsPerPresent(), r.AllocationsPerPresent()));
}

// The card pictures of the home animals, for the reference's pictures.
std::vector<fs::path> CardPictures(const fs::path& content) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(content / "AnimalsHome" / "Images"))
    if (entry.path().extension() == ".jpg") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

// Arguments: the scenes to run (slideshow, exam, swipes, balloons); none: all of them.
int main(int argc, char** argv) {
  const std::vector<std::string> chosen(argv + 1, argv + argc);
  auto wanted = [&](const char* scene) { return chosen.empty() || std::find(chosen.begin(), chosen.end(), scene) != chosen.end(); };
  const fs::path content = bench::ContentTree();
  if (!fs::is_regular_file(content / "jpg_aspects.txt")) {
    std::printf("frames in a window: skipped, no content tree at %s (set TAVIMO_CONTENT)\n", content.c_str());
    return 0;
  }
  // Two cores for everything: this program, its threads and the X server it starts.
  cpu_set_t cores;
  CPU_ZERO(&cores);
  CPU_SET(0, &cores);
  CPU_SET(1, &cores);
  const bool pinned = sched_setaffinity(0, sizeof cores, &cores) == 0;
  setenv("SDL_VIDEODRIVER", "x11", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const testing_support::XDisplay display;
  if (!display.Available()) {
    std::printf("frames in a window: skipped, no X display and no Xvfb\n");
    return 0;
  }
  engine::Log::SetStderrEnabled(false);
  engine::Log::AddSink([](engine::Log::Level, std::string_view) { ++gEvents; });
  const std::vector<fs::path> pictures = CardPictures(content);
  if (pictures.size() < 4) return std::printf("frames in a window: too few card pictures\n"), 1;

  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  std::printf("frames in a real window (DISPLAY=%s, SDL's software renderer%s; app beside a bare SDL2 program;\n"
              "  load average %.1f: frames of the bare program that come late tell how busy the machine is)\n",
              std::getenv("DISPLAY"), pinned ? ", CPUs 0 and 1" : ", CPUs not pinned", load);
  std::printf("  %-36s %8s  %10s  %6s  %-16s\n", "", "tavimo", "bare SDL2", "ratio", "goal");
  const Window hd{1920, 1080}, small{1280, 720};
  if (wanted("slideshow")) {
    PrintScene("slide-show blend, 1920x1080", AppSlideShow(content, hd), BareBlend(pictures, hd), {2, 16.7});
    PrintScene("slide-show blend, 1280x720", AppSlideShow(content, small), BareBlend(pictures, small), {2, 8});
  }
  if (wanted("exam")) {
    PrintScene("exam cards flying in, 1280x720", AppExamCards(content, small), BareCards(pictures, small), {0, 16.7});
    PrintScene("exam cards flying in, 1920x1080", AppExamCards(content, hd), BareCards(pictures, hd), {0, 16.7});
  }
  if (wanted("swipes"))
    PrintScene("study screen swipes, 1280x720", AppSwipes(content, small), BareSwipes(pictures, small), {2, 16.7});
  if (wanted("balloons"))
    PrintScene("balloons, 1280x720", AppBalloons(content, small), BareBalloons(pictures, content / "Atlases" / "Balloons.png", small),
               {2, 16.7});
  if (gMissed) std::printf("%d goal(s) missed\n", gMissed);
  return 0;
}
