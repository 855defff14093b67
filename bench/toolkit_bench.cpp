// Frame cost of a toolkit screen of 500 widgets (textures, atlas sprites, labels) on the
// recording renderer: a frame in which every widget rebuilds its geometry, and a frame in which
// nothing changed. The "rasterisations/frame" counter shows that unchanged labels cost none.
#include <benchmark/benchmark.h>

#include "toolkit/Label.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/ToolkitWorld.h"

namespace {

constexpr int WIDGETS = 500;

struct Screen {
  toolkit_tests::ToolkitWorld ui;
  std::vector<toolkit::Widget*> widgets;

  Screen() {
    ui.renderer->recordDraws = false;
    engine::Image image;
    image.Resize(256, 256);
    auto texture = engine::Texture::FromImage(image, "bench");
    auto atlas = std::make_shared<toolkit::Atlas>(
        "Bench", texture, std::vector<toolkit::AtlasSprite>{{"frame", {0, 0, 64, 64}, 16, 16, 16, 16}});
    for (int i = 0; i < WIDGETS; ++i) {
      engine::SceneObject* o = ui.world.Create("w" + std::to_string(i), ui.root);
      o->GetTransform().SetLocalPosition({static_cast<float>(i % 25) * 50 - 600, static_cast<float>(i / 25) * 35 - 340, 0});
      toolkit::Widget* w = nullptr;
      switch (i % 3) {
        case 0: {
          auto* t = o->AddComponent<toolkit::TextureWidget>();
          t->SetTexture(texture);
          w = t;
          break;
        }
        case 1: {
          auto* s = o->AddComponent<toolkit::SpriteWidget>();
          s->SetAtlas(atlas);
          s->SetSpriteName("frame");
          s->SetType(toolkit::SpriteWidget::Type::Sliced);
          w = s;
          break;
        }
        default: {
          auto* l = o->AddComponent<toolkit::Label>();
          l->SetText("Label " + std::to_string(i % 20));
          l->SetEffect(toolkit::Label::Effect::Outline);
          w = l;
        }
      }
      w->SetSize(40, 30);
      w->SetDepth(i % 7);
      widgets.push_back(w);
    }
    ui.Step();  // first frame: rasterises and builds everything
  }
};

void BM_FrameWith500ChangedWidgets(benchmark::State& state) {
  Screen screen;
  const long long before = toolkit::TextCache::Instance().RasterizationCount();
  for (auto _ : state) {
    for (toolkit::Widget* w : screen.widgets) w->MarkAsChanged();
    screen.ui.Step();
  }
  state.counters["draws/frame"] = screen.ui.renderer->drawCalls;
  state.counters["rasterisations/frame"] = benchmark::Counter(
      static_cast<double>(toolkit::TextCache::Instance().RasterizationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWith500ChangedWidgets)->Unit(benchmark::kMicrosecond);

void BM_FrameWith500UnchangedWidgets(benchmark::State& state) {
  Screen screen;
  const long long before = toolkit::TextCache::Instance().RasterizationCount();
  const int fontCallsBefore = screen.ui.fonts->calls;
  for (auto _ : state) screen.ui.Step();
  state.counters["draws/frame"] = screen.ui.renderer->drawCalls;
  state.counters["rasterisations/frame"] = benchmark::Counter(
      static_cast<double>(toolkit::TextCache::Instance().RasterizationCount() - before), benchmark::Counter::kAvgIterations);
  state.counters["font calls"] = screen.ui.fonts->calls - fontCallsBefore;
}
BENCHMARK(BM_FrameWith500UnchangedWidgets)->Unit(benchmark::kMicrosecond);

void BM_FrameWith500MovingWidgets(benchmark::State& state) {
  Screen screen;
  float x = 0;
  for (auto _ : state) {
    screen.ui.root->GetTransform().SetLocalPosition({x += 0.5f, 0, 0});  // a scrolling screen
    screen.ui.Step();
  }
  state.counters["draws/frame"] = screen.ui.renderer->drawCalls;
}
BENCHMARK(BM_FrameWith500MovingWidgets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
