// Frame cost of a toolkit screen of 500 widgets (textures, atlas sprites, labels) on the
// recording renderer: a frame in which every widget rebuilds its geometry, and a frame in which
// nothing changed. The "rasterisations/frame" counter shows that unchanged labels cost none.
// Then a screen of 100 buttons over a full-screen backdrop, with the mouse moving across it every
// frame and without a pointer: the difference is what the UI camera's pointer tracking costs.
#include <benchmark/benchmark.h>

#include <cmath>

#include "toolkit/ButtonWidget.h"
#include "toolkit/Label.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/ToolkitWorld.h"

namespace {

constexpr int WIDGETS = 500;
constexpr int BUTTONS = 100;

std::shared_ptr<toolkit::Atlas> FrameAtlas() {
  engine::Image image;
  image.Resize(256, 256);
  return std::make_shared<toolkit::Atlas>("Bench", engine::Texture::FromImage(image, "bench"),
                                          std::vector<toolkit::AtlasSprite>{{"frame", {0, 0, 64, 64}, 16, 16, 16, 16}});
}

toolkit::SpriteWidget* AddFrame(engine::SceneObject* o, const std::shared_ptr<toolkit::Atlas>& atlas) {
  auto* s = o->AddComponent<toolkit::SpriteWidget>();
  s->SetAtlas(atlas);
  s->SetSpriteName("frame");
  s->SetType(toolkit::SpriteWidget::Type::Sliced);
  return s;
}

struct Screen {
  toolkit_tests::ToolkitWorld ui;
  std::vector<toolkit::Widget*> widgets;

  Screen() {
    ui.renderer->recordDraws = false;
    const auto atlas = FrameAtlas();
    const auto texture = atlas->GetTexture();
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
        case 1: w = AddFrame(o, atlas); break;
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

// A menu of 10 x 10 buttons (a sliced frame with a tap area, a hover tint and a caption) on a
// 1280 x 720 screen, over a backdrop whose tap area covers the screen at the buttons' depth.
struct ButtonScreen {
  toolkit_tests::ToolkitWorld ui;

  ButtonScreen() {
    ui.renderer->recordDraws = false;
    const auto atlas = FrameAtlas();
    engine::SceneObject* backdrop = ui.world.Create("Backdrop", ui.root);
    AddFrame(backdrop, atlas)->SetSize(1280, 720);
    backdrop->AddComponent<engine::BoxCollider>()->size = {1280, 720, 0};
    for (int i = 0; i < BUTTONS; ++i) {
      engine::SceneObject* o = ui.world.Create("Button " + std::to_string(i), ui.root);
      o->GetTransform().SetLocalPosition({static_cast<float>(i % 10) * 120 - 540, static_cast<float>(i / 10) * 66 - 297, 0});
      toolkit::SpriteWidget* frame = AddFrame(o, atlas);
      frame->SetSize(100, 50);
      frame->SetDepth(1);
      o->AddComponent<engine::BoxCollider>()->size = {100, 50, 0};
      o->AddComponent<toolkit::ButtonWidget>()->hoverColor = engine::Color::Rgb8(200, 220, 255);
      auto* caption = ui.world.Create("Caption", o)->AddComponent<toolkit::Label>();
      caption->SetText("Button " + std::to_string(i));
      caption->SetDepth(2);
    }
    ui.Step();
  }
};

void BM_FrameWith100ButtonsAndAMovingMouse(benchmark::State& state) {
  ButtonScreen screen;
  float angle = 0;
  for (auto _ : state) {
    angle += 0.05f;  // a circle across most of the buttons, a few pixels per frame
    screen.ui.Input().MouseMove({640 + 500 * std::cos(angle), 360 + 300 * std::sin(angle)});
    screen.ui.Step();
  }
}
BENCHMARK(BM_FrameWith100ButtonsAndAMovingMouse)->Unit(benchmark::kMicrosecond);

void BM_FrameWith100ButtonsAndNoPointer(benchmark::State& state) {
  ButtonScreen screen;
  for (auto _ : state) screen.ui.Step();
}
BENCHMARK(BM_FrameWith100ButtonsAndNoPointer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
