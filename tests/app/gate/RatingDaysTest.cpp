/*
 * Plays twenty days of app use in sequence and checks on which of them the rate-now sign, the like
 * question and the rate button appear. Each day tears down the world and builds a new one, while
 * the preferences carry over, so what was answered or shown on one day shapes the following days.
 * A day visits the menu first and the about screen second, notes what is visible, and only then
 * answers. The table pairs remote settings and answers with the expected days.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/ads/AdsTestWorld.h"
#include "app/gate/DoYouLikeThisApp.h"
#include "app/gate/DoYouLikeThisAppDialog.h"
#include "app/gate/HideRateButtonIfDisliked.h"
#include "app/gate/RateNowSign.h"
#include "app/navigation/MainCanvas.h"
#include "app/ui/MyPopup.h"
#include "app/ui/MyPopupOpener.h"
#include "canvas/Canvas.h"
#include "app/settings/MyRS.h"
#include "engine/SceneObject.h"
#include "support/NamedCase.h"

using app::DoYouLikeThisApp;
using app::RateNowSign;

namespace {

using testing_support::PrintTo;

// Day after day of use, each a process of its own on the same preference store: the main menu
// with the rate-now sign, then the about screen with the like question and the rate button.
class RatingDays : public testing_support::AdsTest {
 protected:
  struct Day {
    bool sign = false;      // the sign showed on the menu
    bool question = false;  // the like question opened
    // Read before the question is answered, so an answer first shows its effect on the next day.
    bool rateButton = false;
  };

  // `answer`: what the grown-up answers when asked ("yes", "no" or "" for closing it unanswered);
  // `visitOnDay`: the run day on which the review link is opened.
  Day Run(int runDay, const std::map<std::string, std::string>& remote, const std::string& answer,
          int visitOnDay) {
    // The old world has to go before the process-wide state is reset and the next world is made.
    world.reset();
    ResetAll();  // the next run of the app
    MakeWorld(runDay, remote);
    // Installs the readers through which the remote values of the case can override the built-in
    // settings.
    app::AppSettings::SetRemoteReaders(&app::MyRS::GetBool, &app::MyRS::GetInt);
    Day day;

    world->Create("MainCanvas")->AddComponent<canvas::Canvas>()->Owner().AddComponent<app::MainCanvas>();
    engine::SceneObject* menu = world->Create("Menu");
    engine::SceneObject* sign = world->Create("rateNowSign", menu);
    menu->AddComponent<RateNowSign>()->rateNowSignImage = sign;
    world->Advance(1.1);
    // The sign is a child of the menu, so its state must be read before the menu is destroyed
    // below.
    day.sign = sign->ActiveSelf();
    menu->SendMessage("OnButtonAboutLongClick");  // the about screen opens
    world->GetEngine().Destroy(menu);

    engine::SceneObject* about = world->Create("About");
    // The opener gets a template that builds just a popup with the dialog component, enough for
    // the question to open and be found.
    about->AddComponent<app::MyPopupOpener>()->popupTemplate =
        engine::ObjectTemplate("likeDialog", [](engine::SceneObject& root) {
          root.AddComponent<app::MyPopup>();
          root.AddComponent<app::DoYouLikeThisAppDialog>();
        });
    about->AddComponent<DoYouLikeThisApp>();
    engine::SceneObject* rate = world->Create("buttonRate", about);
    rate->AddComponent<app::HideRateButtonIfDisliked>();
    world->Advance(1.1);
    // Gives null on a day without the question, which is why each later use of the pointer is
    // guarded.
    auto* answers = world->GetEngine().FindObjectOfType<app::DoYouLikeThisAppDialog>();
    day.question = answers != nullptr;
    day.rateButton = rate->ActiveSelf();
    if (answers && answer == "yes") answers->YesPressed();
    if (answers && answer == "no") answers->NoPressed();
    // The visit comes after the sign was read, so the sign still counts on the day of the visit.
    // With a visit on day 8 the expected sign days are 3 and 8, and day 13 drops out.
    if (runDay == visitOnDay) RateNowSign::OnReviewLinkVisited();
    world->GetEngine().Destroy(about);
    // The dialog sits on an object of its own, so destroying the about screen is not relied on to
    // remove it.
    if (answers) world->GetEngine().Destroy(&answers->Owner());
    world->Step();
    return day;
  }
};

// Settings, the grown-up's behaviour and the run days on which each item must be visible. A
// visitOnDay of 0 means no visit, since run days start at 1.
struct RatingCase {
  const char* name;
  std::map<std::string, std::string> remote;
  std::string answer;
  int visitOnDay;
  std::set<int> signDays, questionDays, rateButtonDays;
};

// Both ends are included, so Days(4) holds 4 to 20. The default end matches the last day of the
// loop in the table test.
std::set<int> Days(int from, int to = 20) {
  std::set<int> days;
  for (int d = from; d <= to; ++d) days.insert(d);
  return days;
}

// RatingDays already derives from the test base class, so the parameter is added through the
// interface; TestWithParam would bring in that base a second time.
class RatingDayTable : public RatingDays, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingDayTable, TheQuestionTheSignAndTheRateButtonComeOnTheirRunDays) {
  const RatingCase& c = GetParam();
  // The days must run upwards from 1, because each builds on the preferences left by the earlier
  // ones. Each day is checked, so an item showing on an unexpected day fails too.
  for (int runDay = 1; runDay <= 20; ++runDay) {
    const Day day = Run(runDay, c.remote, c.answer, c.visitOnDay);
    EXPECT_EQ(day.sign, c.signDays.contains(runDay)) << "sign, run day " << runDay;
    EXPECT_EQ(day.question, c.questionDays.contains(runDay)) << "question, run day " << runDay;
    EXPECT_EQ(day.rateButton, c.rateButtonDays.contains(runDay)) << "rate button, run day " << runDay;
  }
}

// By default the sign comes on day 3 and then every 5 days, three times in all: 3, 8, 13. The
// remote row starts on day 1 with a gap of 2 and two showings, giving 1 and 3. A remote "0"
// switches the question or the sign off. Without a question the rate button is there from day 1;
// otherwise it follows the day after the question, unless the answer was no.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatingDayTable,
    ::testing::Values(
        RatingCase{"TheDefaultsAnsweredYes", {}, "yes", 0, {3, 8, 13}, {3}, Days(4)},
        RatingCase{"ANoHidesTheRateButtonForGood", {}, "no", 0, {3, 8, 13}, {3}, {}},
        RatingCase{"ClosedUnansweredIsAskedOnce", {}, "", 0, {3, 8, 13}, {3}, Days(4)},
        RatingCase{"TheReviewLinkRetiresTheSign", {}, "yes", 8, {3, 8}, {3}, Days(4)},
        RatingCase{"RemoteQuestionOffSignFromDay1EveryTwoDaysTwice",
                   {{"DoYouLikeThisGameRundays", "0"},
                    {"RateNowSignFirstRunday", "1"},
                    {"RateNowSignRundaysBetweenNextTry", "2"},
                    {"RateNowSignRepeatCount", "2"}},
                   "yes", 0, {1, 3}, {}, Days(1)},
        RatingCase{"RemoteSignOffQuestionOnDay5",
                   {{"RateNowSignFirstRunday", "0"}, {"DoYouLikeThisGameRundays", "5"}}, "yes", 0, {}, {5}, Days(6)}),
    testing_support::CaseName());

// The long click on day 1 happens before the first sign day, 3. It must not count as a showing, or
// the later sign days would shift.
TEST_F(RatingDays, OpeningTheAboutScreenWithoutTheSignChangesNoCounter) {
  Run(1, {}, "", 0);
  EXPECT_EQ(RateNowSign::RateSignShownCount(), 0);
  EXPECT_EQ(world->GetEngine().Prefs().HasKey("LastRateSignShownRunday"), false);
}

}  // namespace
