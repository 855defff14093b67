// The adapters whose figures the screens rely on: the texture zoom, the panel insets by screen
// shape and the drag threshold by dpi.
#include <gtest/gtest.h>

#include "FakeScreen.h"
#include "app/ui/AspectButtonPanelSizeChange.h"
#include "app/ui/ScaleUITexture.h"
#include "app/ui/SetUIDragThreshold.h"
#include "canvas/Canvas.h"
#include "canvas/EventSystem.h"
#include "canvas/RectTransform.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "support/NamedCase.h"
#include "support/TestWorld.h"
#include "toolkit/TextureWidget.h"

using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

struct ZoomCase {
  const char* name;
  float scale;
  engine::Rect uv;
};

class ScaleUITextureTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ScaleUITextureTest, ZoomsAroundThePicturesCentre) {
  TestWorld world;
  auto* object = world.Create("Picture");
  auto* texture = object->AddComponent<toolkit::TextureWidget>();
  auto* zoom = object->AddComponent<app::ScaleUITexture>();
  // A different zoom comes first, so that each case, even scale 1, has to change a window already
  // set.
  zoom->scale = 3;
  world.Step();
  zoom->scale = GetParam().scale;
  world.Step();
  const engine::Rect uv = texture->UvRect();
  const engine::Rect& expected = GetParam().uv;
  EXPECT_FLOAT_EQ(uv.x, expected.x);
  EXPECT_FLOAT_EQ(uv.y, expected.y);
  EXPECT_FLOAT_EQ(uv.width, expected.width);
  EXPECT_FLOAT_EQ(uv.height, expected.height);
}

// The window is 1 / scale wide and starts at (1 - 1 / scale) / 2. Scale 2 gives 0.5 from 0.25;
// scale 0 is held at 0.01, which gives 100 from -49.5; 1000 is held at 100, which gives 0.01 from
// 0.495.
INSTANTIATE_TEST_SUITE_P(Scales, ScaleUITextureTest,
                         ::testing::Values(ZoomCase{"TwiceShowsTheMiddleQuarter", 2, {0.25f, 0.25f, 0.5f, 0.5f}},
                                           ZoomCase{"OnceShowsAll", 1, {0, 0, 1, 1}},
                                           ZoomCase{"ZeroIsHeldAtAHundredth", 0, {-49.5f, -49.5f, 100, 100}},
                                           ZoomCase{"AThousandIsHeldAtAHundred", 1000, {0.495f, 0.495f, 0.01f, 0.01f}}),
                         testing_support::CaseName());

struct InsetCase {
  const char* name;
  float widthPx, heightPx, expectedInset;
};

class AspectButtonPanelSizeChangeTest : public ::testing::TestWithParam<InsetCase> {};

TEST_P(AspectButtonPanelSizeChangeTest, InsetsThePanelByTheCanvasShape) {
  TestWorld world;
  auto& screen = app_ui_tests::InstallFakeScreen(world.GetEngine(), 1024, 768);
  auto* canvasObject = world.Create("Canvas");
  canvasObject->AddComponent<canvas::Canvas>();
  auto* panel = world.Create("Buttons", canvasObject);
  auto& rect = canvas::GetOrAddRect(*panel);
  // Once stretched, the offsets measure from the parent's edges, so OffsetMin.x is the left inset
  // and OffsetMax.x the right one with a minus sign.
  rect.StretchToParent();
  // The bottom offset of 20 must survive while the component sets the sides.
  rect.SetOffsetMin({0, 20});
  auto* insets = panel->AddComponent<app::AspectButtonPanelSizeChange>();
  insets->xShift_iPad = 340;
  insets->xShift_S8 = 100;
  world.Step();
  // The panel has first been laid out at 4:3, so the two wider cases also show that it follows a
  // change of screen size.
  screen.sizePx = {GetParam().widthPx, GetParam().heightPx};
  world.Step(2);
  EXPECT_NEAR(rect.OffsetMin().x, GetParam().expectedInset, 0.01f);
  EXPECT_NEAR(rect.OffsetMax().x, -GetParam().expectedInset, 0.01f);
  EXPECT_EQ(rect.OffsetMin().y, 20);
}

INSTANTIATE_TEST_SUITE_P(Shapes, AspectButtonPanelSizeChangeTest,
                         ::testing::Values(InsetCase{"Tablet4To3", 1024, 768, 340}, InsetCase{"Phone21To10", 2100, 1000, 100},
                                           InsetCase{"WiderThan21To10", 2500, 1000, 100}),
                         testing_support::CaseName());

struct DpiCase {
  const char* name;
  float dpi;
  int expectedThreshold;
};

class SetUIDragThresholdTest : public ::testing::TestWithParam<DpiCase> {};

TEST_P(SetUIDragThresholdTest, ScalesTheThresholdByDpiButNeverLowersIt) {
  TestWorld world;
  app_ui_tests::InstallFakeScreen(world.GetEngine(), 1280, 720, GetParam().dpi);
  auto& events = canvas::EventSystem::Ensure(world.GetEngine());
  // The base that the component scales, set before its first frame.
  events.pixelDragThreshold = 10;
  world.Create("Setup")->AddComponent<app::SetUIDragThreshold>();
  engine::LogCapture log;
  world.Step();
  EXPECT_EQ(events.pixelDragThreshold, GetParam().expectedThreshold);
  EXPECT_TRUE(log.HasLine(engine::Format("* DPI: {0}, Set Drag Threshold: {1}",
                                         {engine::FloatToString(GetParam().dpi), std::to_string(GetParam().expectedThreshold)})));
}

// The result is 10 * dpi / 160, cut to a whole number and never below 10: 480 gives 30, 250 gives
// 15.625 and so 15, while 120 would give 7.5 and stays at 10.
INSTANTIATE_TEST_SUITE_P(Screens, SetUIDragThresholdTest,
                         ::testing::Values(DpiCase{"Dpi480Triples", 480, 30}, DpiCase{"Dpi120KeepsIt", 120, 10},
                                           DpiCase{"Dpi160KeepsIt", 160, 10}, DpiCase{"Dpi250RoundsDown", 250, 15}),
                         testing_support::CaseName());

}  // namespace
