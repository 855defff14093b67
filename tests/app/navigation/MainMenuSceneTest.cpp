#include <gtest/gtest.h>

#include "NavigationWorld.h"
#include "app/navigation/Levels.h"
#include "app/navigation/MenuPictureCache.h"
#include "app/scenes/MainMenuScene.h"
#include "app/scenes/SceneRegistry.h"
#include "app/settings/Params.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"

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

}  // namespace
