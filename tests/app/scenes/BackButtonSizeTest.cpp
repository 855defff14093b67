// The back button in the top left corner is one size on every screen that has one, on every
// screen shape: a child learns it once, and on a phone held upright it is neither a giant on one
// screen nor a dot on another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "../exam/ExamWorld.h"
#include "app/navigation/Levels.h"
#include "app/scenes/SettingsScene.h"
#include "app/scenes/SlideShowScene.h"
#include "app/scenes/StudyScene.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "support/NamedCase.h"

namespace {

using engine::Vector2;
using testing_support::PrintTo;

struct Shape {
  const char* name;
  int width, height;
};

class BackButtonSize : public ::testing::TestWithParam<Shape> {};

// The width on screen, in pixels, of the back button's tap area, through the camera that draws it.
float WidthPx(engine::Engine& engine) {
  engine::SceneObject* button = engine.Find("buttonBack");
  if (!button) return 0;
  const auto* collider = button->GetComponent<engine::BoxCollider>();
  const engine::Camera* camera = nullptr;
  for (const engine::Camera* c : engine.Cameras())
    if ((c->cullingMask & (1u << button->Layer())) && (!camera || c->depth > camera->depth)) camera = c;
  if (!collider || !camera) return 0;
  const engine::Transform& t = button->GetTransform();
  const float half = collider->size.x / 2;
  const float left = camera->WorldToScreenPoint(t.TransformPoint(collider->center - engine::Vector3{half, 0, 0})).x;
  const float right = camera->WorldToScreenPoint(t.TransformPoint(collider->center + engine::Vector3{half, 0, 0})).x;
  return std::abs(right - left);
}

TEST_P(BackButtonSize, TheBackButtonIsOneSizeOnEveryScreen) {
  exam_test::ExamWorld exam({.screen = {GetParam().width, GetParam().height}});
  engine::Engine& engine = exam.world.GetEngine();
  engine.RegisterScene(app::Levels::StudyCards, "Study", app::BuildStudyScene);
  engine.RegisterScene(app::Levels::Settings, "Settings", app::BuildSettingsScene);
  engine.RegisterScene(app::Levels::SlideShow, "SlideShow", app::BuildSlideShowScene);
  app::Params::Put("CurrentResName", std::string("dog"));
  float smallest = std::numeric_limits<float>::max(), largest = 0;
  for (const int level : {app::Levels::StudyCards, app::Levels::Exam, app::Levels::Settings, app::Levels::SlideShow}) {
    app::Params::Put("CardSet", std::string("AnimalsHome"));
    engine.LoadSceneNow(level);
    exam.world.Step();
    const float width = WidthPx(engine);
    ASSERT_GT(width, 0) << "scene " << level;
    smallest = std::min(smallest, width);
    largest = std::max(largest, width);
  }
  EXPECT_LE(largest, smallest * 1.01f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BackButtonSize,
                         ::testing::Values(Shape{"Wide16x9", 1280, 720}, Shape{"Tablet4x3", 1024, 768},
                                           Shape{"Phone2340x1080", 2340, 1080}, Shape{"Portrait800x1280", 800, 1280},
                                           Shape{"TallPortrait1080x2340", 1080, 2340}),
                         testing_support::CaseName());

}  // namespace
