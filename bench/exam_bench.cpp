// The exam screen on the headless backend with the built content tree, frame logic only (no
// drawing): a frame while the four cards fly into their cells, and a frame of the balloon reward
// with 30 balloons in flight; with the heap allocations of a steady frame (goal: none). The flight
// of the cards restarts every 40 frames or so: the log lines of a move's start are the only
// allocations counted there.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCount.h"
#include "HeadlessApp.h"
#include "app/exam/BalloonGenerator.h"
#include "app/exam/Balloon.h"
#include "app/exam/Exam.h"
#include "app/settings/Params.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace {

using Stage = app::Exam::ExamCardStages;

class App : public bench::HeadlessApp {
 public:
  app::Exam* OpenExam() {
    app::Params::Put("CardSet", std::string("AnimalsHome"));
    engine->LoadSceneNow(2);
    engine->Frame();
    return engine->FindObjectOfType<app::Exam>();
  }
};

// Runs the timed loop; `beforeFrame` keeps the scene in the state measured (it is timed too, and
// cheap).
template <class F>
void MeasureFrames(benchmark::State& state, engine::Engine& engine, F beforeFrame) {
  for (int i = 0; i < 120; ++i) {  // buffers grown, every clip and balloon seen once
    beforeFrame();
    engine.Frame();
  }
  const long before = bench::Allocations();
  long frames = 0;
  for (auto _ : state) {
    beforeFrame();
    engine.Frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames));
}

// The cards fly in again each time they have landed; the question waits meanwhile.
void BM_ExamFrameCardsFlyingIn(benchmark::State& state) {
  auto app = bench::HeadlessApp::Make<App>(false);
  if (!app) return bench::SkipWithoutContent(state);
  app::Exam* exam = app->OpenExam();
  for (int i = 0; i < 60; ++i) app->engine->Frame();  // the first cards are loaded
  MeasureFrames(state, *app->engine, [exam] {
    if (!exam->IsAnyScreenCardAnimationPlayed()) exam->MoveExamCardAnimated(Stage::ShowStudyCards);
  });
}
BENCHMARK(BM_ExamFrameCardsFlyingIn)->Unit(benchmark::kMicrosecond);

constexpr int BALLOONS = 30;

// Thirty balloons rising slowly, each put back at the bottom when it nears the top.
void BM_BalloonFrame30InFlight(benchmark::State& state) {
  auto app = bench::HeadlessApp::Make<App>(false);
  if (!app) return bench::SkipWithoutContent(state);
  app::Exam* exam = app->OpenExam();
  app::BalloonGenerator* generator = exam->balloonGenerator.Get();
  generator->generationTimeMin = generator->generationTimeMax = 0;  // one balloon a frame
  generator->StartBalloonGeneration(false);
  for (int i = 0; i < BALLOONS; ++i) app->engine->Frame();
  generator->StopBalloonGeneration();
  engine::SceneObject& balloons = generator->Owner();
  for (int i = 0; i < balloons.ChildCount(); ++i) balloons.Child(i)->GetComponent<app::Balloon>()->speed = 5;
  MeasureFrames(state, *app->engine, [&balloons] {
    for (int i = 0; i < balloons.ChildCount(); ++i) {
      engine::Transform& at = balloons.Child(i)->GetTransform();
      if (at.LocalPosition().y > 300) at.SetLocalPosition({at.LocalPosition().x, -540, at.LocalPosition().z});
    }
  });
  state.counters["balloons"] = balloons.ChildCount();
}
BENCHMARK(BM_BalloonFrame30InFlight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
