/*
 * Tests a component that shows or hides a list of buttons by its `show` flag, which takes effect
 * in the next frame.
 */
#include "app/ui/ShowHideButtons.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "toolkit/ButtonWidget.h"
#include "toolkit/SpriteWidget.h"

using testing_support::TestWorld;

namespace {

TEST(ShowHideButtons, HidesTheWholeGroupInTheNextFrameAndFadesTheTargetsInWhenShownAgain) {
  TestWorld world;
  auto* group = world.Create("Group")->AddComponent<app::ShowHideButtons>();
  std::vector<toolkit::SpriteWidget*> targets;
  for (const char* name : {"buttonNext", "buttonPrev"}) {
    auto* object = world.Create(name);
    auto* button = object->AddComponent<toolkit::ButtonWidget>();
    auto* background = world.Create("Background", object);
    targets.push_back(background->AddComponent<toolkit::SpriteWidget>());
    // The fade works on this child's sprite, while hiding deactivates the button object above it.
    button->tweenTarget = background;
    group->buttonList.emplace_back(button);
  }
  world.Step();
  group->show = false;
  world.Step();
  for (auto& button : group->buttonList) EXPECT_FALSE(button->Owner().ActiveSelf());
  // Puts the sprites at a known alpha of 0, so that the values below can only come from the
  // fade-in.
  for (auto* target : targets) target->SetAlpha(0);
  group->show = true;
  world.Step();
  for (auto& button : group->buttonList) EXPECT_TRUE(button->Owner().ActiveSelf());
  // The fade is under way at 0.1 s and finished by 0.3 s.
  world.Advance(0.1);
  EXPECT_GT(targets[0]->Alpha(), 0.2f);
  EXPECT_LT(targets[0]->Alpha(), 0.8f);
  world.Advance(0.2);
  for (auto* target : targets) EXPECT_FLOAT_EQ(target->Alpha(), 1);
}

}  // namespace
