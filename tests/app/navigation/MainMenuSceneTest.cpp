#include <gtest/gtest.h>

#include <cmath>

#include "NavigationWorld.h"
#include "app/navigation/Levels.h"
#include "app/navigation/MenuPictureCache.h"
#include "app/scenes/MainMenuScene.h"
#include "app/scenes/SceneRegistry.h"
#include "app/settings/Params.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "support/NamedCase.h"

namespace {

// The main menu and the study screen of the app, on fake pictures: the atlas with the two star
// sprites, each tile's icon and a few cards of the home set.
class MainMenuScene : public testing::Test {
 protected:
  void SetUp() override {
    world.WriteAsset("Atlases/UI.json", R"({"texture": "UI", "sprites": [
        {"name": "star_empty", "x": 0, "y": 0, "w": 8, "h": 8},
        {"name": "star_filled", "x": 8, "y": 0, "w": 8, "h": 8}]})");
    world.WritePicture("Atlases/UI", 64, 64);
    for (const std::string& picture : app::MainMenuPictures()) world.WritePicture(picture, 64, 64);
    world.WriteCardMedia("AnimalsHome", {"cat", "dog", "cow"});
    app::RegisterScenes(world.GetEngine());
  }
  void Visit(int scene) {
    if (scene == app::Levels::StudyCards) app::Params::Put("CardSet", std::string("AnimalsHome"));
    world.GetEngine().LoadSceneNow(scene);
    world.Step(120);
  }
  navigation_test::NavigationWorld world;
};

TEST_F(MainMenuScene, ItsFirstFrameShowsTheRowWhereItStays) {
  world.GetEngine().LoadSceneNow(app::Levels::MainMenu);
  world.Step();
  const engine::SceneObject* camera = world.GetEngine().Find("MenuCamera");
  ASSERT_TRUE(camera);
  const float firstFrameX = camera->GetTransform().Position().x;
  world.Step(30);
  EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, firstFrameX);
  EXPECT_NE(firstFrameX, 0.0f);  // kept to the row's left end, not on the first tile's centre
}

TEST_F(MainMenuScene, PicturesAreDecodedOnceAndKeptThroughAVisitToTheStudyScreen) {
  Visit(app::Levels::MainMenu);
  // The atlas (once, for its sprites and the stars cut out of it) and every tile's icon.
  EXPECT_EQ(world.PictureDecodes(), static_cast<int>(app::MainMenuPictures().size()));
  EXPECT_EQ(app::MenuPictureCache::ForThisRun().stars.size(), 2u);
  ASSERT_TRUE(app::MenuPictureCache::ForThisRun().stars[0]);

  Visit(app::Levels::StudyCards);  // sweeps unused assets when it starts
  const int afterStudy = world.PictureDecodes();
  Visit(app::Levels::MainMenu);
  EXPECT_EQ(world.PictureDecodes(), afterStudy);
}

struct MenuShape {
  const char* name;
  int width, height;
  float leastTileShareOfHeight;
};
using testing_support::PrintTo;

class MenuOnEveryShape : public MainMenuScene, public ::testing::WithParamInterface<MenuShape> {};

// A tile's tap area on screen, in pixels: its width and height.
engine::Vector2 TileSizePx(engine::Engine& engine, const char* set) {
  const engine::SceneObject* tile = engine.Find(set);
  const auto* collider = tile ? tile->GetComponent<engine::BoxCollider>() : nullptr;
  const engine::SceneObject* cameraObject = engine.Find("MenuCamera");
  if (!collider || !cameraObject) return {};
  const engine::Camera& camera = *cameraObject->GetComponent<engine::Camera>();
  const engine::Transform& t = tile->GetTransform();
  const engine::Vector3 low = camera.WorldToScreenPoint(t.TransformPoint(collider->center - collider->size / 2));
  const engine::Vector3 high = camera.WorldToScreenPoint(t.TransformPoint(collider->center + collider->size / 2));
  return {std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

// A wide screen keeps the row's design; one held upright fills its height with larger tiles,
// still a row to drag with a neighbour showing at each side.
TEST_P(MenuOnEveryShape, TheTilesFillTheScreensHeightAndAWholeTileFitsItsWidth) {
  const MenuShape& shape = GetParam();
  world.SetScreenSize(shape.width, shape.height);
  Visit(app::Levels::MainMenu);
  const engine::Vector2 tile = TileSizePx(world.GetEngine(), "AnimalsHome");
  EXPECT_GE(tile.y / static_cast<float>(shape.height), shape.leastTileShareOfHeight);
  EXPECT_LE(tile.y / static_cast<float>(shape.height), 0.62f);  // the title and the hint keep their room
  EXPECT_LE(tile.x, 0.8f * static_cast<float>(shape.width));
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuOnEveryShape,
                         ::testing::Values(MenuShape{"Wide16x9", 1280, 720, 0.6f}, MenuShape{"Tablet4x3", 1024, 768, 0.6f},
                                           MenuShape{"Phone2340x1080", 2340, 1080, 0.6f},
                                           MenuShape{"Portrait800x1280", 800, 1280, 0.45f},
                                           MenuShape{"TallPortrait1080x2340", 1080, 2340, 0.35f},
                                           MenuShape{"PortraitTablet768x1024", 768, 1024, 0.45f}),
                         testing_support::CaseName());

}  // namespace
