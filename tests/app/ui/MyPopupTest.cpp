/*
 * Opens dialogs through a MyPopupOpener on a headless engine and checks what a close sets off: the
 * sound, the background's fade, the callback, the destruction and the release of the blocked
 * screen. The fixture's template builds each dialog, and the tests step the clock to points just
 * before and after each expected event. The block is a count shared by the open dialogs, read
 * through DialogToolkitCollider's static methods.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/scenes/DialogLayer.h"
#include "app/study/StudyWorld.h"
#include "app/ui/DialogToolkitCollider.h"
#include "app/ui/MyPopup.h"
#include "app/ui/MyPopupOpener.h"
#include "canvas/CanvasImage.h"
#include "canvas/OpenCloseTween.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"

using app::DialogToolkitCollider;
using app::MyPopup;
using engine::SceneObject;

namespace {

// Resource paths, and also the names under which Played lists these two sounds.
constexpr const char* OPEN = "Sounds/open";
constexpr const char* CLOSE = "Sounds/close";

// Dialogs with an opening sound, a closing sound and a closing tween (unless `animated` is off),
// opened on a screen's dialog layer.
class PopupTest : public ::testing::Test {
 protected:
  PopupTest() {
    world.WriteSound(OPEN, 0.2f);
    world.WriteSound(CLOSE, 0.2f);
    engine::Engine::BuildScope scope(world.GetEngine());
    app::AddDialogLayer(world.GetEngine().ActiveScene());
    opener = world.GetEngine().CreateObject("Opener")->AddComponent<app::MyPopupOpener>();
    // Runs when a popup is opened, not here, so it sees the value of animated that the test has
    // set by then.
    opener->popupTemplate = engine::ObjectTemplate("Dialog", [this](SceneObject& root) {
      auto* popup = root.AddComponent<MyPopup>();
      popup->openSound = world.GetEngine().Resources().LoadAudio(OPEN);
      popup->closeSound = world.GetEngine().Resources().LoadAudio(CLOSE);
      if (animated) root.AddComponent<canvas::OpenCloseTween>()->Snap(true);
    });
  }

  // Steps one frame after opening. The pointer is good only while the dialog exists, so tests that
  // look beyond its end keep a Handle.
  MyPopup* Open(std::string message = {}, MyPopup::OnDialogClosed onClosed = nullptr) {
    MyPopup* popup = opener->OpenPopup(std::move(message), std::move(onClosed));
    world.Step();
    return popup;
  }
  int Played(const char* sound) const {
    return static_cast<int>(std::count(world.Played().begin(), world.Played().end(), sound));
  }
  canvas::CanvasImage* Background(MyPopup* popup) { return popup->m_background->GetComponent<canvas::CanvasImage>(); }

  study_test::StudyWorld world;
  app::MyPopupOpener* opener = nullptr;
  bool animated = true;
};

TEST_F(PopupTest, TwoDialogsBlockTheScreenUntilBothHaveClosedAndAClosingDialogCountsOutOnce) {
  MyPopup* first = Open();
  MyPopup* second = Open();
  EXPECT_FALSE(DialogToolkitCollider::IsToolkitEnabled());
  // The count goes from 2 to 1 here, stays at 1 on the repeated call, and reaches 0 at
  // CloseSilent, all without a frame being stepped. EnaDisable(false) at 0 then leaves it at 0
  // instead of going negative.
  first->Close();
  first->Close();  // already closing
  EXPECT_FALSE(DialogToolkitCollider::IsToolkitEnabled());
  EXPECT_FLOAT_EQ(DialogToolkitCollider::PopUpCount(), 1);
  second->CloseSilent();
  EXPECT_TRUE(DialogToolkitCollider::IsToolkitEnabled());
  DialogToolkitCollider::EnaDisable(false);
  EXPECT_FLOAT_EQ(DialogToolkitCollider::PopUpCount(), 0);
}

TEST_F(PopupTest, TheBackgroundSitsBehindTheDialogFadesInAndOutAndGoesWithIt) {
  MyPopup* popup = Open();
  const engine::Handle<SceneObject> background = popup->m_background;
  ASSERT_TRUE(background);
  EXPECT_EQ(background->Name(), "PopupBackground");
  EXPECT_EQ(background->Parent(), popup->Owner().Parent());
  EXPECT_EQ(background->SiblingIndex() + 1, popup->Owner().SiblingIndex());
  world.Advance(0.2);
  // Partway through the fade; the margin leaves room for the frame that Open has already stepped.
  EXPECT_NEAR(Background(popup)->color.a, 0.3f, 0.03f);
  world.Advance(0.3);
  EXPECT_FLOAT_EQ(Background(popup)->color.a, popup->backgroundColor.a);
  popup->Close();
  world.Advance(0.25);
  EXPECT_FLOAT_EQ(Background(popup)->color.a, 0);
  world.Advance(0.3);
  EXPECT_FALSE(background);
}

TEST_F(PopupTest, TheCallbackComesHalfASecondAfterTheCloseWithTheDialogStillThere) {
  int calls = 0;
  // Captures by reference because popup gets its value only when Open returns, after the callback
  // has been handed over; it is set by the time the callback runs.
  MyPopup* popup = Open("Hello", [&](MyPopup& closed) {
    ++calls;
    EXPECT_EQ(&closed, popup);
    EXPECT_FALSE(closed.Owner().DestroyRequested());
  });
  EXPECT_EQ(Played(OPEN), 1);
  const engine::Handle<SceneObject> dialog(&popup->Owner());
  popup->Close();
  EXPECT_EQ(Played(CLOSE), 1);
  world.Advance(0.45);
  EXPECT_EQ(calls, 0);
  // Brings the time since Close to 0.55 s, past the half second. The handle turns false once the
  // dialog is destroyed, which must have followed the callback by then.
  world.Advance(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(dialog);
}

TEST_F(PopupTest, ASilentCloseSkipsTheSoundButNotTheCallback) {
  int calls = 0;
  MyPopup* popup = Open("", [&](MyPopup&) { ++calls; });
  popup->CloseSilent();
  world.Advance(0.6);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Played(CLOSE), 0);
}

TEST_F(PopupTest, ADialogWithoutAClosingAnimationSaysSoAndStillCloses) {
  // Has to come before Open, because the template reads it while building the dialog.
  animated = false;
  engine::LogCapture log;
  MyPopup* popup = Open();
  const engine::Handle<SceneObject> dialog(&popup->Owner());
  popup->Close();
  EXPECT_TRUE(log.HasLine("* Dialog Close: animation not defined!"));
  world.Advance(0.6);
  EXPECT_FALSE(dialog);
  EXPECT_TRUE(DialogToolkitCollider::IsToolkitEnabled());
}

TEST_F(PopupTest, ADialogDestroyedWithoutClosingUnblocksTheScreenAndTakesItsBackground) {
  MyPopup* popup = Open();
  const engine::Handle<SceneObject> background = popup->m_background;
  // Bypasses Close altogether. The step lets the destruction take effect, and the dialog must then
  // give back its share of the block by itself.
  engine::Destroy(&popup->Owner());
  world.Step();
  EXPECT_FALSE(background);
  EXPECT_TRUE(DialogToolkitCollider::IsToolkitEnabled());
}

}  // namespace
