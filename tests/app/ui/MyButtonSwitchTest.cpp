/*
 * Tests a two-state switch that shows one of two sprite names and keeps its state as an integer
 * under a preference key. The fixture builds the switch with its sprite on a child object, and
 * clicks arrive as an OnClick message to the owner. A stored value counts only if it is written
 * before MakeSwitch runs.
 */
#include "app/ui/MyButtonSwitch.h"

#include <gtest/gtest.h>

#include "engine/PreferenceStore.h"
#include "support/TestWorld.h"
#include "toolkit/SpriteWidget.h"

using app::MyButtonSwitch;
using testing_support::TestWorld;

namespace {

class MyButtonSwitchTest : public ::testing::Test {
 protected:
  // The build scope spans the field assignments, because the tests expect state and sprite to be
  // set up when this returns, before a frame has run.
  MyButtonSwitch* MakeSwitch(std::string key) {
    engine::Engine::BuildScope scope(world.GetEngine());
    auto* object = world.Create("Switch");
    sprite = world.Create("Image", object)->AddComponent<toolkit::SpriteWidget>();
    sprite->SetType(toolkit::SpriteWidget::Type::Sliced);
    auto* toggle = object->AddComponent<MyButtonSwitch>();
    toggle->spriteNameOn = "sound_on";
    toggle->spriteNameOff = "sound_off";
    toggle->playerPrefsKey = std::move(key);
    return toggle;
  }

  TestWorld world;
  toolkit::SpriteWidget* sprite = nullptr;
};

TEST_F(MyButtonSwitchTest, AKeyWithAnEmptyStoreStartsOnAndStoresZeroAfterOneClick) {
  auto* toggle = MakeSwitch("Music");
  EXPECT_TRUE(toggle->buttonOn);
  EXPECT_EQ(sprite->SpriteName(), "sound_on");
  world.Step();
  // Starting on by default writes nothing. Only the click stores a value, and the fallback of -1
  // below tells a stored 0 from a missing key.
  EXPECT_FALSE(world.GetEngine().Prefs().HasKey("Music"));
  toggle->Owner().SendMessage("OnClick");
  world.Step();
  EXPECT_EQ(world.GetEngine().Prefs().GetInt("Music", -1), 0);
  EXPECT_EQ(sprite->SpriteName(), "sound_off");
}

TEST_F(MyButtonSwitchTest, AStoredZeroStartsOff) {
  world.GetEngine().Prefs().SetInt("Music", 0);
  auto* toggle = MakeSwitch("Music");
  EXPECT_FALSE(toggle->buttonOn);
  EXPECT_EQ(sprite->SpriteName(), "sound_off");
}

TEST_F(MyButtonSwitchTest, WithoutAKeyNothingIsStored) {
  auto* toggle = MakeSwitch("");
  world.Step();
  toggle->Owner().SendMessage("OnClick");
  world.Step();
  EXPECT_TRUE(world.GetEngine().Prefs().AllEntries().empty());
  EXPECT_EQ(sprite->SpriteName(), "sound_off");
}

}  // namespace
