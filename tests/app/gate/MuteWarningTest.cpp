/*
 * Drives the mute warning through a fake audio device and the app's sound volume, and checks when
 * the dialog object becomes active. A test builds a screen, changes the output state or the
 * volume, waits longer than one detector period and then reads the dialog's active flag. The world
 * and the audio device last for the whole test, while a new call of MakeScreen replaces the screen
 * and its objects.
 */
#include <gtest/gtest.h>

#include "app/content/MyUtils.h"
#include "app/gate/SilentSwitchDetector.h"
#include "app/gate/iOS_ShowHideMuteWarningDialog.h"
#include "app/settings/CoreWorld.h"
#include "engine/fakes/FakeBackend.h"
#include "canvas/Toggle.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

using app::MyUtils;

namespace {

class MuteWarning : public ::testing::Test {
 protected:
  MuteWarning() {
    // The raw pointer is taken before the move because the backend owns the device afterwards.
    auto device = std::make_unique<fakes::FakeAudioDevice>();
    audio = device.get();
    core.GetEngine().GetBackend().audio = std::move(device);
  }
  // The warning of one screen: its detector, its dialog and the do-not-show box.
  void MakeScreen() {
    if (screen) core.GetEngine().Destroy(screen);
    screen = core.world->Create("MuteWarningCanvas");
    screen->AddComponent<app::SilentSwitchDetector>();
    auto* warning = screen->AddComponent<app::iOS_ShowHideMuteWarningDialog>();
    dialog = core.world->Create("muteWarning", screen);
    // Starts hidden, so a test that finds it active knows that something switched it on.
    dialog->SetActive(false);
    box = core.world->Create("doNotShowCheckbox", dialog)->AddComponent<canvas::Toggle>();
    warning->doNotShowCheckbox = box;
    warning->dialogGameObj = dialog;
    core.world->Advance(0.1);
  }
  // The extra 0.1 s carries the wait past the end of the detector's period.
  void Wait() { core.world->Advance(app::SilentSwitchDetector::CHECK_SECS + 0.1); }
  void SetVolume(float volume) {
    MyUtils::SetSoundVolume(volume);
    Wait();
  }

  core_test::CoreWorld core;
  fakes::FakeAudioDevice* audio = nullptr;
  engine::SceneObject* screen = nullptr;
  engine::SceneObject* dialog = nullptr;
  canvas::Toggle* box = nullptr;
};

TEST_F(MuteWarning, ShowsWithoutSoundOutputOnceItIsKnown) {
  audio->hasOutput = std::nullopt;  // still opening
  MakeScreen();
  Wait();
  EXPECT_FALSE(dialog->ActiveSelf());
  audio->hasOutput = false;
  Wait();
  EXPECT_TRUE(dialog->ActiveSelf());
  audio->hasOutput = true;
  Wait();
  EXPECT_FALSE(dialog->ActiveSelf());
}

TEST_F(MuteWarning, ShowsAtVolumeZeroOncePerRunUntilItsBoxKeepsItAway) {
  MakeScreen();
  SetVolume(1);
  ASSERT_FALSE(dialog->ActiveSelf());
  SetVolume(0);
  EXPECT_TRUE(dialog->ActiveSelf());
  SetVolume(1);
  EXPECT_FALSE(dialog->ActiveSelf());  // sound is back

  SetVolume(0);
  ASSERT_TRUE(dialog->ActiveSelf());
  EXPECT_FALSE(box->IsOn());
  MakeScreen();  // the next screen: nothing changed, nothing is reported again
  EXPECT_FALSE(dialog->ActiveSelf());
  SetVolume(1);
  SetVolume(0);
  ASSERT_TRUE(dialog->ActiveSelf());
  box->SetIsOn(true);
  screen->SendMessage("OnCloseButtonPressed");
  EXPECT_FALSE(dialog->ActiveSelf());
  // The same drop from 1 to 0 that showed the dialog before now leaves it hidden.
  SetVolume(1);
  SetVolume(0);
  EXPECT_FALSE(dialog->ActiveSelf());
}

}  // namespace
