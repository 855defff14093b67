#include <gtest/gtest.h>

#include <memory>

#include "app/navigation/BackKeyEvent.h"
#include "app/navigation/ProcessBackKey.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "services/HouseAdNetwork.h"
#include "support/TestWorld.h"

using engine::SceneObject;
using testing_support::TestWorld;

namespace {

// A screen that leaves for the menu on the back key, a dialog over it and a house
// advertisement over both: each press goes to the newest of them only.
class BackKeyStackTest : public ::testing::Test {
 protected:
  BackKeyStackTest() {
    world.GetEngine().RegisterScene(0, "Menu", [this](engine::Scene&) { ++menuLoads; });
    network = world.Create("MyAdmob")->AddComponent<services::HouseAdNetwork>();
    network->inventory = {{"Brennic", {"AdIcons/Brennic"}}};
    network->loadPicture = [](std::string_view path) {
      engine::Image image;
      image.Resize(20, 10);
      return engine::Texture::FromImage(image, std::string(path));
    };
  }
  void PressBack() {
    world.GetEngine().GetInput().KeyDown(engine::KeyCode::Escape);
    world.Step();
    world.GetEngine().GetInput().KeyUp(engine::KeyCode::Escape);
    world.Step();
  }
  void ShowAdvertisement() {
    network->LoadInterstitial("unit", [this](auto loaded, auto) { ad = loaded; });
    world.Advance(2);
    ASSERT_TRUE(ad);
    ad->Show();
    world.Step();
  }

  TestWorld world;
  services::HouseAdNetwork* network = nullptr;
  std::shared_ptr<services::HouseInterstitialAd> ad;
  int menuLoads = 0;
};

TEST_F(BackKeyStackTest, ThePressGoesToTheAdvertisementThenTheDialogThenTheScreen) {
  world.Create("ProcessBackKey")->AddComponent<app::ProcessBackKey>()->backLevelNo = 0;
  world.Step();
  SceneObject* dialog = world.Create("Dialog");
  int dialogPresses = 0;
  dialog->AddComponent<app::BackKeyEvent>()->backKeyEvent.Add([&] { ++dialogPresses; });
  world.Step();
  ShowAdvertisement();

  PressBack();  // the advertisement swallows it until its close control is available
  EXPECT_TRUE(network->Showing());
  world.Advance(network->closeDelaySecs);
  PressBack();  // then it closes like the close control
  EXPECT_FALSE(network->Showing());
  EXPECT_EQ(dialogPresses, 0);
  EXPECT_EQ(menuLoads, 0);

  PressBack();  // the dialog's, and not the screen's beneath it
  EXPECT_EQ(dialogPresses, 1);
  EXPECT_EQ(menuLoads, 0);

  engine::Destroy(dialog);
  world.Step();
  PressBack();
  EXPECT_EQ(dialogPresses, 1);
  EXPECT_EQ(menuLoads, 1);
}

}  // namespace
