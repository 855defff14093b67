#include <gtest/gtest.h>

#include <string>

#include "GateWorld.h"
#include "app/gate/DoYouLikeThisApp.h"
#include "app/gate/DoYouLikeThisAppDialog.h"
#include "app/gate/OutboundLink.h"
#include "app/ui/MyPopup.h"
#include "app/ui/MyPopupOpener.h"
#include "app/settings/DaysFromInstall.h"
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
  bool gateShown;
  bool openedAtOnce;
};

class OutboundLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(OutboundLinkTest, ALinkOpensBehindTheGateWhileItIsOnAndNeverWithoutOne) {
  const LinkCase& c = GetParam();
  GateWorld world;
  GateWorld::SetGateSwitch(c.gateSwitchOn);
  engine::LogCapture log;
  app::OpenOutboundLink(c.screenHasGate ? world.opener : nullptr, LINK);
  world.Step();
  EXPECT_EQ(world.Gate() != nullptr, c.gateShown);
  EXPECT_EQ(log.HasLine(std::string("OpenURL: ") + LINK), c.openedAtOnce);
  EXPECT_EQ(log.HasLine(std::string("Parental gate not available: ") + LINK), c.gateSwitchOn && !c.screenHasGate);
}

INSTANTIATE_TEST_SUITE_P(Switch, OutboundLinkTest,
                         ::testing::Values(LinkCase{"OnWithAGate", true, true, true, false},
                                           LinkCase{"OnWithoutAGate", true, false, false, false},
                                           LinkCase{"OffWithAGate", false, true, false, true},
                                           LinkCase{"OffWithoutAGate", false, false, false, true}),
                         testing_support::CaseName());

TEST(Openers, WhileAGateIsOpenNoOpenerOpensAnotherAndTheOpenOneKeepsItsLink) {
  GateWorld world;
  world.Step();
  engine::LogCapture log;
  world.OpenGate(LINK);
  world.opener->OpenParentalGateURL("https://b.example/other");
  world.Step();
  EXPECT_EQ(world.GetEngine().FindObjectsOfType<app::ParentalGate>().size(), 1u);
  EXPECT_TRUE(log.HasLine("* ParentalGate: open already"));
  world.Advance(0.5);
  world.TapDigits(world.Gate()->GetDigitsString());
  world.Advance(1.2);
  EXPECT_TRUE(log.HasLine(std::string("OpenURL: ") + LINK));
  EXPECT_FALSE(log.Contains("b.example"));

  world.opener->OpenParentalGateURL("https://b.example/other");  // once that one has gone, a gate opens again
  world.Step();
  EXPECT_NE(world.Gate(), nullptr);
}

// The like question comes a second after the about screen opens on its day: a grown-up who
// opened a link's gate in that second answers the gate first.
TEST(LikeQuestion, WaitsUntilTheGateOnScreenHasGone) {
  GateWorld world;
  engine::PreferenceStore& prefs = world.GetEngine().Prefs();
  prefs.SetInt("RDCNT", 3);
  prefs.SetInt("LASTD", app::DaysFromInstall::GetToday());
  world.OpenGate(LINK);
  engine::SceneObject* about = world.GetEngine().CreateObject("About");
  about->AddComponent<app::MyPopupOpener>()->popupTemplate = engine::ObjectTemplate("likeDialog", [](engine::SceneObject& root) {
    root.AddComponent<app::MyPopup>();
    root.AddComponent<app::DoYouLikeThisAppDialog>();
  });
  about->AddComponent<app::DoYouLikeThisApp>();
  world.Advance(3);
  EXPECT_EQ(world.GetEngine().FindObjectOfType<app::DoYouLikeThisAppDialog>(), nullptr);
  world.Tap("buttonCancel");
  world.Advance(1);
  EXPECT_NE(world.GetEngine().FindObjectOfType<app::DoYouLikeThisAppDialog>(), nullptr);
}

}  // namespace
