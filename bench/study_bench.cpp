// The study screen on the headless backend with the built content tree: the cost of a frame while
// idle and while a swipe is under way, the time from a tap on a menu tile to the first card's
// picture on screen, how many card pictures are alive during a swipe through a whole set, and
// the cost of a slide-show frame while it blends two cards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "HeadlessApp.h"
#include "app/navigation/Levels.h"
#include "app/settings/Params.h"
#include "app/study/CardSelector.h"
#include "app/study/MySpringPosition.h"
#include "app/study/StudyCard.h"
#include "canvas/CameraTransition.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"

namespace {

using app::CardSelector;
using App = bench::StudyApp;

using bench::SkipWithoutContent;

// Argument: 1 with drawing, 0 the frame logic alone.
void BM_StudyFrameIdle(benchmark::State& state) {
  auto app = App::Make(state.range(0) != 0);
  if (!app) return SkipWithoutContent(state);
  app->OpenStudy("AnimalsHome");
  app->Settle();
  for (auto _ : state) app->engine->Frame();
}
BENCHMARK(BM_StudyFrameIdle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A finger going back and forth over the middle of the screen, released every 40 frames.
void BM_StudyFrameSwiping(benchmark::State& state) {
  auto app = App::Make(state.range(0) != 0);
  if (!app) return SkipWithoutContent(state);
  app->OpenStudy("AnimalsHome");
  app->Settle();
  engine::Input& input = app->engine->GetInput();
  int frame = 0;
  engine::Vector2 finger{640, 360};
  for (auto _ : state) {
    const int phase = frame % 40;
    if (phase == 0) input.PointerDown(0, finger);
    else if (phase == 39) input.PointerUp(0, finger);
    else {
      finger.x += (frame / 40) % 2 ? 12.0f : -12.0f;
      input.PointerMove(0, finger);
    }
    app->engine->Frame();
    ++frame;
  }
}
BENCHMARK(BM_StudyFrameSwiping)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// From the press on the AnimalsHome tile of the main menu until a frame shows the first card's
// picture: the wall time, and the frames and virtual seconds it took (the tile's release
// animation runs first).
void BM_TileTapToFirstPicture(benchmark::State& state) {
  double frames = 0, virtualSecs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto app = App::Make();
    if (!app) return SkipWithoutContent(state);
    app->engine->LoadSceneNow(0);
    for (int i = 0; i < 60; ++i) app->engine->Frame();
    engine::SceneObject* tile = app->engine->Find("AnimalsHome");
    engine::Camera* camera = nullptr;
    for (engine::Camera* c : app->engine->Cameras())
      if (c->cullingMask & (1u << tile->Layer())) camera = c;
    const engine::Vector3 at = camera->WorldToScreenPoint(tile->GetTransform().Position());
    const double startVirtual = app->engine->GetTime().realtimeSinceStartup;
    state.ResumeTiming();

    engine::Input& input = app->engine->GetInput();
    input.PointerDown(0, at.XY());
    app->engine->Frame();
    input.PointerUp(0, at.XY());
    int n = 1;
    for (; n < 600; ++n) {
      app->engine->Frame();
      auto* selector = app->engine->FindObjectOfType<CardSelector>();
      if (selector && !selector->studyCards.empty() && selector->studyCards[0]->isLoaded) {
        app->engine->Frame();  // drawn
        ++n;
        break;
      }
    }
    state.PauseTiming();
    frames += n;
    virtualSecs += app->engine->GetTime().realtimeSinceStartup - startVirtual;
    app.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["virtualSecs"] = benchmark::Counter(virtualSecs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TileTapToFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Every card of the biggest free set, one after another with the next button's motion, moving on
// half a second after the camera stopped: the most cards holding a picture at once (the window
// allows 5) and the most textures alive (with the screen's own: atlas, texts, signs).
void BM_SwipeThroughBiggestSet(benchmark::State& state) {
  int mostCards = 0, mostTextures = 0, cards = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto app = App::Make(false);
    if (!app) return SkipWithoutContent(state);
    app->OpenStudy("AnimalsHome");
    state.ResumeTiming();
    CardSelector& selector = *app->selector;
    cards = static_cast<int>(selector.studyCards.size());
    for (int k = 0; k < cards; ++k) {
      for (int still = 0, i = 0; still < 30 && i < 600; ++i) {
        app->engine->Frame();
        mostCards = std::max(mostCards, selector.LoadedCardCount());
        mostTextures = std::max(mostTextures, engine::Texture::AliveCount());
        const auto* spring = selector.GetComponent<app::MySpringPosition>();
        still = selector.selectedCard && !(spring && spring->Enabled()) ? still + 1 : 0;
      }
      selector.OnSelectNextClick();
    }
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  state.counters["cards"] = cards;
  state.counters["maxCardPictures"] = mostCards;
  state.counters["maxTexturesAlive"] = mostTextures;
}
BENCHMARK(BM_SwipeThroughBiggestSet)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The slide show halfway through a blend from one card to the next: both views' cameras draw
// into offscreen targets and the transition blends them over the screen, every frame drawn in
// software (compare with BM_StudyFrameIdle/1, a plain study-screen frame). The transition is
// started again whenever it ends, so that every measured frame blends.
void BM_SlideShowFrameInTransition(benchmark::State& state) {
  auto app = App::Make();
  if (!app) return SkipWithoutContent(state);
  app::Params::Put("CardSet", std::string("AnimalsHome"));
  app::Params::Put("CurrentResName", std::string("dog"));
  app->engine->LoadSceneNow(app::Levels::SlideShow);
  auto* transition = app->engine->FindObjectOfType<canvas::CameraTransition>();
  for (int i = 0; i < 600 && !(transition && transition->IsRunning()); ++i) app->engine->Frame();
  if (!transition || !transition->IsRunning()) return state.SkipWithError("the slide show never blended");
  for (auto _ : state) {
    if (!transition->IsRunning()) transition->Play();
    app->engine->Frame();
  }
}
BENCHMARK(BM_SlideShowFrameInTransition)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
