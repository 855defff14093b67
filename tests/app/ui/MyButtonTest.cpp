/*
 * Drives a button through the messages the toolkit would send it and checks what reaches a
 * recording receiver, which sounds play and when the button is visible. The fixture wires one
 * button to one receiver, and tests change its fields before the first world.Step(). Long presses,
 * hints and fades take time, so those tests move the world's clock with Advance and check on both
 * sides of each expected moment. The fade tests use a derived fixture whose button has already
 * been through its first frame.
 */
#include "app/launch/ProcessState.h"
#include "app/ui/MyButton.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/Log.h"
#include "support/NamedCase.h"
#include "support/TestWorld.h"
#include "toolkit/SpriteWidget.h"

using app::MyButton;
using app_ui_tests::MessageRecorder;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

class MyButtonTest : public ::testing::Test {
 protected:
  MyButtonTest() {
    // The reset runs before anything is created, so that state held for the whole process does not
    // carry over from an earlier test.
    app::ResetProcessState();
    audio = &app_ui_tests::InstallCountingAudio(world.GetEngine());
    receiver = world.Create("Receiver")->AddComponent<MessageRecorder>();
    buttonObject = world.Create("Button");
    widget = buttonObject->AddComponent<toolkit::SpriteWidget>();
    button = buttonObject->AddComponent<MyButton>();
    button->messageTarget = &receiver->Owner();
    button->functionName = "OnNormal";
    button->functionNameLongClick = "OnLong";
  }

  // With longClickSecs at 3 the tests expect the long message about 2 s after the press, and the
  // normal message about 1 s after it when the press was only a tap.
  void MakeLongPressButton() {
    button->longClickSecs = 3;
    button->longClickSound = longSound;
  }
  // A hint button with one widget that starts hidden, shown by a tap on the long-press button.
  MyButton* MakeHint() {
    // The object is made inactive before its components are added, so the hint is hidden from the
    // start and only the button's tap can bring it up.
    auto* hintObject = world.Create("Hint");
    hintObject->SetActive(false);
    hintObject->AddComponent<toolkit::SpriteWidget>();
    auto* hint = hintObject->AddComponent<MyButton>();
    button->longClickHint = hint;
    return hint;
  }
  // Press and release are the same message and differ only in the argument, so a test can leave a
  // press open simply by not calling Release.
  void Press() { buttonObject->SendMessage("OnPress", true); }
  void Release() { buttonObject->SendMessage("OnPress", false); }
  // Uses real time since startup because the recorder's realTime stamps are compared with it.
  float Now() const { return engine::Time::RealtimeSinceStartup(); }

  // Declared first, so it exists before the other members are set up and is destroyed after them.
  // The raw pointers below refer to objects made in this world.
  TestWorld world;
  app_ui_tests::CountingAudioDevice* audio;
  std::shared_ptr<engine::AudioClip> longSound = app_ui_tests::MakeClip("long");
  MessageRecorder* receiver;
  engine::SceneObject* buttonObject;
  toolkit::SpriteWidget* widget;
  MyButton* button;
};

// The hold of 2.5 s passes the 2 s mark, so the long message is already out when the button is
// released. The release, the click and two more seconds must then add nothing.
TEST_F(MyButtonTest, AHeldLongPressSendsOnlyTheLongMessageAndSoundsTwice) {
  MakeLongPressButton();
  world.Step();
  const float pressTime = Now();
  Press();
  world.Advance(2.5);
  Release();
  buttonObject->SendMessage("OnClick");
  world.Advance(2);
  ASSERT_EQ(receiver->received.size(), 1u);
  EXPECT_EQ(receiver->received[0].name, "OnLong");
  EXPECT_EQ(receiver->received[0].sender, buttonObject);
  EXPECT_NEAR(receiver->received[0].realTime - pressTime, 2, 0.05);
  EXPECT_EQ(audio->CountOf(longSound), 2);
}

// Timeline from the press: release at 0.1 s, still silent at 0.6 s, normal message at about 1 s,
// checked at 1.1 s. The hint then stops being visible between 1.7 and 1.9 s after the message, and
// its object is inactive by 2.1 s.
TEST_F(MyButtonTest, ATapOnALongPressButtonSendsTheNormalMessageOneSecondLaterAndShowsTheHint) {
  MakeLongPressButton();
  MyButton* hint = MakeHint();
  world.Step();
  const float pressTime = Now();
  Press();
  world.Advance(0.1);
  Release();
  buttonObject->SendMessage("OnClick");  // the toolkit's click sends nothing on a long-press button
  world.Advance(0.5);
  EXPECT_TRUE(receiver->received.empty());
  world.Advance(0.5);
  ASSERT_EQ(receiver->received.size(), 1u);
  EXPECT_EQ(receiver->received[0].name, "OnNormal");
  EXPECT_NEAR(receiver->received[0].realTime - pressTime, 1, 0.05);
  EXPECT_TRUE(hint->ButtonVisible());
  EXPECT_TRUE(hint->Owner().ActiveSelf());
  world.Advance(1.6);  // 1.7 s after the message
  EXPECT_TRUE(hint->ButtonVisible());
  world.Advance(0.2);
  EXPECT_FALSE(hint->ButtonVisible());
  world.Advance(0.2);  // after the fade-out
  EXPECT_FALSE(hint->Owner().ActiveSelf());
}

// The press is never released and lasts 3.5 s in all, which would be long enough for the long
// message. The drag at 0.5 s is what turns the outcome into the normal one.
TEST_F(MyButtonTest, ADragWhileHoldingEndsInTheNormalMessage) {
  MakeLongPressButton();
  world.Step();
  Press();
  world.Advance(0.5);
  buttonObject->SendMessage("OnDrag", engine::Vector2{30, 0});
  world.Advance(3);
  ASSERT_EQ(receiver->received.size(), 1u);
  EXPECT_EQ(receiver->received[0].name, "OnNormal");
}

// The second press comes 0.5 s after the first, before the tap's message is due at about 1 s. Two
// watches would give two messages, so exactly one long message shows that the running watch
// carried on with the new press.
TEST_F(MyButtonTest, ASecondPressDuringAWatchStartsNoSecondWatch) {
  MakeLongPressButton();
  world.Step();
  Press();
  world.Advance(0.2);
  Release();
  world.Advance(0.3);
  Press();  // the first watch is still running and takes this press over
  EXPECT_TRUE(button->IsLongClickWatchRunning());
  world.Advance(5);
  ASSERT_EQ(receiver->received.size(), 1u);
  EXPECT_EQ(receiver->received[0].name, "OnLong");
  EXPECT_FALSE(button->IsLongClickWatchRunning());
}

// No time passes between press and release, so neither message can come from the timed watch: each
// of the two reports sends the long message directly.
TEST_F(MyButtonTest, AnInstantLongClickButtonSendsTheLongMessageOnPressAndRelease) {
  MakeLongPressButton();
  button->instantLongClickEvent = true;
  world.Step();
  Press();
  Release();
  EXPECT_EQ(receiver->Count("OnLong"), 2);
  EXPECT_EQ(receiver->Count("OnNormal"), 0);
}

// One trigger setting under test, with a label for the failure text.
struct TriggerCase {
  const char* name;
  MyButton::Trigger trigger;
};

// The plain fixture already derives from ::testing::Test, so the parameter is added through
// WithParamInterface, which brings no second Test base.
class MyButtonTriggerTest : public MyButtonTest, public ::testing::WithParamInterface<TriggerCase> {};

// Every button setting gets all six reports, so each case checks one report that must send and
// five that must not.
TEST_P(MyButtonTriggerTest, SendsTheNormalMessageOnlyOnItsOwnReport) {
  button->trigger = GetParam().trigger;
  world.Step();
  struct Report {
    MyButton::Trigger trigger;
    const char* message;
    engine::MessageArg arg;
  };
  // OnHover and OnPress each appear twice, because their boolean argument decides which trigger
  // they stand for: true is over or press, false is out or release.
  const Report reports[] = {{MyButton::Trigger::Click, "OnClick", {}},
                            {MyButton::Trigger::MouseOver, "OnHover", true},
                            {MyButton::Trigger::MouseOut, "OnHover", false},
                            {MyButton::Trigger::Press, "OnPress", true},
                            {MyButton::Trigger::Release, "OnPress", false},
                            {MyButton::Trigger::DoubleClick, "OnDoubleClick", {}}};
  for (const Report& report : reports) {
    // Cleared for each report, so the count below belongs to that report alone and not to earlier
    // ones.
    receiver->received.clear();
    buttonObject->SendMessage(report.message, report.arg);
    EXPECT_EQ(receiver->Count("OnNormal"), report.trigger == GetParam().trigger ? 1 : 0)
        << report.message << " with trigger " << GetParam().name;
  }
}

INSTANTIATE_TEST_SUITE_P(Triggers, MyButtonTriggerTest,
                         ::testing::Values(TriggerCase{"Click", MyButton::Trigger::Click},
                                           TriggerCase{"MouseOver", MyButton::Trigger::MouseOver},
                                           TriggerCase{"MouseOut", MyButton::Trigger::MouseOut},
                                           TriggerCase{"Press", MyButton::Trigger::Press},
                                           TriggerCase{"Release", MyButton::Trigger::Release},
                                           TriggerCase{"DoubleClick", MyButton::Trigger::DoubleClick}),
                         testing_support::CaseName());

// The message still goes to the active object, so it is the disabled component itself that must
// stay silent.
TEST_F(MyButtonTest, ADisabledButtonSendsNothing) {
  world.Step();
  button->SetEnabled(false);
  buttonObject->SendMessage("OnClick");
  EXPECT_TRUE(receiver->received.empty());
}

// The sound and the log line come even though there is no name to send. The expected line ends
// after the colon and space because the name is empty.
TEST_F(MyButtonTest, AnEmptyFunctionNamePlaysTheSendSoundLogsAndSendsNothing) {
  auto sendSound = app_ui_tests::MakeClip("send");
  button->functionName.clear();
  button->sendMessageSound = sendSound;
  world.Step();
  engine::LogCapture log;
  buttonObject->SendMessage("OnClick");
  EXPECT_TRUE(log.HasLine("Send: "));
  EXPECT_EQ(audio->CountOf(sendSound), 1);
  EXPECT_TRUE(receiver->received.empty());
}

// The target itself and its active child each get the message once. The hidden recorder gets none,
// because its object is inactive.
TEST_F(MyButtonTest, IncludeChildrenReachesTheActiveObjectsBelowTheTarget) {
  auto* child = world.Create("Child", &receiver->Owner())->AddComponent<MessageRecorder>();
  auto* hidden = world.Create("Hidden", &receiver->Owner())->AddComponent<MessageRecorder>();
  hidden->Owner().SetActive(false);
  button->includeChildren = true;
  world.Step();
  buttonObject->SendMessage("OnClick");
  EXPECT_EQ(receiver->Count("OnNormal"), 1);
  EXPECT_EQ(child->Count("OnNormal"), 1);
  EXPECT_EQ(hidden->Count("OnNormal"), 0);
}

// The recorder sits on the button's own object. After the click the empty target has been filled
// in with that object, so the field can be read back as well.
TEST_F(MyButtonTest, NoTargetMeansTheButtonsOwnObject) {
  auto* own = buttonObject->AddComponent<MessageRecorder>();
  button->messageTarget.Reset();
  world.Step();
  buttonObject->SendMessage("OnClick");
  EXPECT_EQ(own->Count("OnNormal"), 1);
  EXPECT_EQ(button->messageTarget.Get(), buttonObject);
}

// ---- showing and hiding ----

class MyButtonFadeTest : public MyButtonTest {
 protected:
  // Runs the first frame here, so the start of the button is over before a test begins to show or
  // hide it.
  MyButtonFadeTest() { world.Step(); }
};

// The object has to stay active while it fades, so deactivation comes last: still partly visible
// after 0.05 s, and at alpha 0 and inactive after 0.15 s.
TEST_F(MyButtonFadeTest, HidingFadesOutAndThenDeactivates) {
  button->ShowHideButton(false);
  EXPECT_TRUE(buttonObject->ActiveSelf());
  world.Advance(0.05);
  EXPECT_GT(widget->Alpha(), 0);
  world.Advance(0.1);
  EXPECT_FALSE(buttonObject->ActiveSelf());
  EXPECT_EQ(widget->Alpha(), 0);
}

// The alpha of 0.3 is a marker: a fade started by mistake would move it within the half second.
TEST_F(MyButtonFadeTest, ShowingAShownButtonDoesNothing) {
  widget->SetAlpha(0.3f);
  button->ShowHideButton(true);
  world.Advance(0.5);
  EXPECT_EQ(widget->Alpha(), 0.3f);
}

// Showing interrupts a running fade-out and restarts from alpha 0. The deactivation that would
// have ended the fade-out must be dropped, or the object would be switched off in the middle of
// the fade-in.
TEST_F(MyButtonFadeTest, HidingThenQuicklyShowingLeavesTheButtonActiveAndFadingIn) {
  button->ShowHideButton(false);
  world.Step();
  button->ShowHideButton(true);
  EXPECT_EQ(widget->Alpha(), 0);
  world.Advance(0.5);
  EXPECT_TRUE(buttonObject->ActiveSelf());
  EXPECT_FLOAT_EQ(widget->Alpha(), button->buttonAlfa);
}

// With no widget there is nothing to fade, so the object is inactive straight after the call,
// without a frame in between.
TEST_F(MyButtonTest, AButtonWithoutWidgetsIsDeactivatedWhenHidden) {
  auto* bare = world.Create("Bare")->AddComponent<MyButton>();
  bare->ShowHideButton(false);
  EXPECT_FALSE(bare->Owner().ActiveSelf());
}

TEST_F(MyButtonFadeTest, HideInstantDeactivatesAtOnce) {
  button->HideInstant();
  EXPECT_FALSE(buttonObject->ActiveSelf());
  EXPECT_FALSE(button->ButtonVisible());
}

// The second call at 4 s moves the end from 5 s to 9 s. The button is therefore still visible at
// 8.5 s and hidden at 9.1 s.
TEST_F(MyButtonFadeTest, ACallAgainLengthensATimedShowingFromTheSecondCall) {
  button->HideInstant();
  button->ShowButtonTimeout(5);
  world.Advance(4);
  button->ShowButtonTimeout(5);
  world.Advance(4.5);
  EXPECT_TRUE(button->ButtonVisible());
  world.Advance(0.6);
  EXPECT_FALSE(button->ButtonVisible());
}

// The timeout of 0.5 s runs out during the hold. Hiding is put off while the button is pressed and
// happens by the next frame after the release.
TEST_F(MyButtonFadeTest, AHeldButtonIsNotHiddenByItsTimeoutUntilThePressEnds) {
  MakeLongPressButton();
  button->HideInstant();
  button->ShowButtonTimeout(0.5f);
  Press();
  world.Advance(1);
  EXPECT_TRUE(button->ButtonVisible());
  Release();
  world.Step();
  EXPECT_FALSE(button->ButtonVisible());
}

}  // namespace
