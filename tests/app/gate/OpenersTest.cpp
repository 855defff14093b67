/*
 * Checks who may open a parental gate and what follows its outcome, for outbound links, popups,
 * forwarded messages and the like question. The link cases run OpenOutboundLink over the on and
 * off switch, with and without a gate opener, and read the result from the log. The OpenersTest
 * fixture puts several openers on one object, where each could hear the outcome of another's gate;
 * the flags and recorded messages show which one acted. The tests step the world by hand, so a
 * gate needs time to grow or go before the next move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GateWorld.h"
#include "app/gate/DoYouLikeThisApp.h"
#include "app/gate/DoYouLikeThisAppDialog.h"
#include "app/gate/OutboundLink.h"
#include "app/gate/ParentalGateOpenPopUp.h"
#include "app/gate/ParentalGateSendMessage.h"
#include "app/ui/MyPopup.h"
#include "app/ui/MyPopupOpener.h"
#include "app/settings/DaysFromInstall.h"
#include "canvas/OpenCloseTween.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "support/NamedCase.h"

using gate_test::GateWorld;

namespace {

using testing_support::PrintTo;

constexpr const char* LINK = "https://a.example/help";

struct LinkCase {
  const char* name;
  bool gateSwitchOn;
  bool screenHasGate;
  // Whether a gate exists one step after the call.
  bool gateShown;
  // Whether the URL is logged within that same step, with no gate passed.
  bool openedAtOnce;
};

class OutboundLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(OutboundLinkTest, ALinkOpensBehindTheGateWhileItIsOnAndNeverWithoutOne) {
  const LinkCase& c = GetParam();
  GateWorld world;
  // The switch value sits in a static that outlives the world, so each case sets its own.
  GateWorld::SetGateSwitch(c.gateSwitchOn);
  engine::LogCapture log;
  app::OpenOutboundLink(c.screenHasGate ? world.opener : nullptr, LINK, "Test");
  world.Step();
  EXPECT_EQ(world.Gate() != nullptr, c.gateShown);
  EXPECT_EQ(log.HasLine(std::string("OpenURL: ") + LINK), c.openedAtOnce);
  // With the switch on and no opener the link is dropped: no gate, no OpenURL line, only this
  // message.
  EXPECT_EQ(log.HasLine(std::string("Parental gate not available: ") + LINK), c.gateSwitchOn && !c.screenHasGate);
}

INSTANTIATE_TEST_SUITE_P(Switch, OutboundLinkTest,
                         ::testing::Values(LinkCase{"OnWithAGate", true, true, true, false},
                                           LinkCase{"OnWithoutAGate", true, false, false, false},
                                           LinkCase{"OffWithAGate", false, true, false, true},
                                           LinkCase{"OffWithoutAGate", false, false, false, true}),
                         testing_support::CaseName());

// Writes down the messages that ParentalGateSendMessage forwards.
class ForwardRecorder : public engine::Component {
 public:
  std::vector<std::string> received;
  void OnParentalGateAccept() { received.push_back("accept"); }
  void OnParentalGateCancel() { received.push_back("cancel"); }
  const engine::MessageTable* Messages() const override {
    static constexpr engine::MessageHandler handlers[] = {
        engine::Handler<&ForwardRecorder::OnParentalGateAccept>("OnParentalGateAccept"),
        engine::Handler<&ForwardRecorder::OnParentalGateCancel>("OnParentalGateCancel"),
    };
    // Static because the caller still uses the pointer after this function has returned.
    static constexpr engine::MessageTable table{handlers};
    return &table;
  }
};

// Beside the link opener on its object: a popup opener and a message forwarder, each acting only on
// the outcome of a gate it opened itself.
class OpenersTest : public ::testing::Test {
 protected:
  OpenersTest() {
    engine::Engine::BuildScope scope(world.GetEngine());
    engine::SceneObject* opener = &world.opener->Owner();
    popUp = opener->AddComponent<app::ParentalGateOpenPopUp>();
    popUp->popupParentalGate = app::MakeParentalGateTemplate();
    popUp->popupTemplate = engine::ObjectTemplate("About", [](engine::SceneObject& root) {
      root.AddComponent<app::MyPopup>();
      root.AddComponent<canvas::OpenCloseTween>()->Snap(true);
    });
    forward = opener->AddComponent<app::ParentalGateSendMessage>();
    forward->parentalGateTemplate = app::MakeParentalGateTemplate();
    target = world.GetEngine().CreateObject("Target")->AddComponent<ForwardRecorder>();
    forward->targetObject = &target->Owner();
  }
  // Needs a gate on screen, as Gate() is used unchecked. The code is read from the gate itself,
  // and the final wait covers both its outcome and its going, so another gate can be opened
  // straight afterwards.
  void Pass() {
    world.Advance(0.5);
    world.TapDigits(world.Gate()->GetDigitsString());
    world.Advance(1.2);
  }
  engine::SceneObject* About() { return world.GetEngine().Find("About"); }

  GateWorld world;
  app::ParentalGateOpenPopUp* popUp = nullptr;
  app::ParentalGateSendMessage* forward = nullptr;
  ForwardRecorder* target = nullptr;
};

TEST_F(OpenersTest, APassedGateOpensThePopupInPlaceOfTheOneToCloseAndOnlyForItsOwnGate) {
  // The fixture adds its components without stepping, so each test takes a step before using them.
  world.Step();
  world.OpenGate(LINK);  // the link opener's gate: the others stay out of it
  Pass();
  EXPECT_EQ(About(), nullptr);
  EXPECT_TRUE(target->received.empty());

  app::MyPopup* old = app::MyPopupOpener::Create(popUp->popupTemplate, nullptr);
  old->Open("", nullptr);
  popUp->popupToClose = old;
  popUp->OpenParentalGate();
  // The flag is true from opening its own gate until that gate's outcome arrives.
  EXPECT_TRUE(popUp->isActive);
  Pass();
  EXPECT_FALSE(popUp->isActive);
  ASSERT_NE(About(), nullptr);
  EXPECT_TRUE(old->IsClosing());
}

TEST_F(OpenersTest, WhileAGateIsOpenNoOpenerOpensAnotherAndTheOpenOneKeepsItsLink) {
  world.Step();
  engine::LogCapture log;
  world.OpenGate(LINK);
  popUp->OpenParentalGate();
  forward->OpenParentalGate();
  world.opener->OpenParentalGateURL("https://b.example/other");
  world.Step();
  EXPECT_EQ(world.GetEngine().FindObjectsOfType<app::ParentalGate>().size(), 1u);
  // A refused call must leave the flag unset, or the outcome of the link's gate would pass for
  // this opener's own.
  EXPECT_FALSE(popUp->isActive);
  EXPECT_FALSE(forward->active);
  Pass();
  EXPECT_TRUE(log.HasLine(std::string("OpenURL: ") + LINK));
  EXPECT_FALSE(log.Contains("b.example"));
  EXPECT_EQ(About(), nullptr);
  EXPECT_TRUE(target->received.empty());

  popUp->OpenParentalGate();  // once that one has gone, a gate opens again
  EXPECT_TRUE(popUp->isActive);
}

TEST_F(OpenersTest, TheForwarderSendsItsMessageOnceForItsOwnGate) {
  world.Step();
  forward->OpenParentalGate();
  world.Advance(0.5);
  world.Tap("buttonCancel");
  // Lets the cancelled gate go first, since no opener opens a gate while another is up.
  world.Advance(1);
  forward->OpenParentalGate();
  Pass();
  // Comparing the whole list catches a message sent twice as well as a missing or misordered one.
  EXPECT_EQ(target->received, (std::vector<std::string>{"cancel", "accept"}));
  EXPECT_FALSE(forward->active);
}

// The like question comes a second after the about screen opens on its day: a grown-up who
// opened a link's gate in that second answers the gate first.
TEST(LikeQuestion, WaitsUntilTheGateOnScreenHasGone) {
  GateWorld world;
  engine::PreferenceStore& prefs = world.GetEngine().Prefs();
  // With these two values stored the question is due, as the last check shows; they are in place
  // before the asking component is added.
  prefs.SetInt("RDCNT", 3);
  prefs.SetInt("LASTD", app::DaysFromInstall::GetToday());
  world.OpenGate(LINK);
  engine::SceneObject* about = world.GetEngine().CreateObject("About");
  about->AddComponent<app::MyPopupOpener>()->popupTemplate = engine::ObjectTemplate("likeDialog", [](engine::SceneObject& root) {
    root.AddComponent<app::MyPopup>();
    root.AddComponent<app::DoYouLikeThisAppDialog>();
  });
  about->AddComponent<app::DoYouLikeThisApp>();
  // Three seconds is well past the one-second delay, so it is the open gate that holds the
  // question back.
  world.Advance(3);
  EXPECT_EQ(world.GetEngine().FindObjectOfType<app::DoYouLikeThisAppDialog>(), nullptr);
  world.Tap("buttonCancel");
  world.Advance(1);
  // The question was put off, not dropped: it appears within a second of the cancel.
  EXPECT_NE(world.GetEngine().FindObjectOfType<app::DoYouLikeThisAppDialog>(), nullptr);
}

}  // namespace
