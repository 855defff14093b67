/*
 * Follows an interstitial from being due to being shown. Notifications drive AdMan: card plays and
 * finished exams make an interstitial due, and the main menu is where it is shown or refused.
 * MakeWorld fixes the day of use and the remote values first, then StartScheduler lets AdMan start
 * and decide whether a provider exists at all. Results are read from AdMan's static state, the log
 * and the recorded analytics events.
 */
#include "AdsTestWorld.h"

using namespace app;
using Notification = AdMan::AdNotification;

namespace {

using AdManTest = testing_support::AdsTest;

// The world is not stepped between plays, so the counting has to happen inside Notify itself.
void PlayCards(int count) {
  for (int i = 0; i < count; ++i) AdMan::Notify(Notification::PlayStudyCard);
}

TEST_F(AdManTest, AFullEditionNeverShowsInterstitials) {
  AppInfo::SetCurrentProductForTests(AppInfo::ID::TavimoEx);
  MakeWorld(5);
  StartScheduler();
  EXPECT_FALSE(AdMan::IsInterstitialsEnabled());
  EXPECT_EQ(MyAdmobProvider::instance(), nullptr);
  AdMan::Notify(Notification::ExamFinished);
  AdMan::Notify(Notification::MainMenu);
  // The finished exam still sets the schedule in a full edition; it is the showing that is
  // refused.
  EXPECT_TRUE(log.HasLine("* AdMan -> Interstitial NOT SHOWN, Scheduled = True"));
}

TEST_F(AdManTest, OnTheFirstDayOfUseNoProviderIsCreated) {
  MakeWorld(1);
  StartScheduler();
  // The numbers are the first day allowed and the current day: 2 / 1 means one day too early.
  EXPECT_TRUE(log.HasLine("* AdMan.InitMyAdManager(): Ads Disabled:  2 / 1"));
  EXPECT_EQ(MyAdmobProvider::instance(), nullptr);
}

TEST_F(AdManTest, ARemoteFirstDayOfZeroSwitchesInterstitialsOff) {
  MakeWorld(9, {{"FirstInterstitialRunday", "0"}});
  StartScheduler();
  EXPECT_FALSE(AdMan::IsInterstitialsEnabled());
  EXPECT_TRUE(log.HasLine("* AdMan.InitMyAdManager(): Ads Disabled:  0 / 9"));
  // 20 plays are well past the usual 12, so only the switched-off state can explain an empty
  // schedule.
  PlayCards(20);
  EXPECT_FALSE(AdMan::interstitialScheduled());
}

TEST_F(AdManTest, TwelveCardPlaysMakeAnInterstitialDueThatTheNextMainMenuShows) {
  MakeWorld(2);
  StartScheduler();
  ASSERT_TRUE(log.HasLine("* AdMan.InitMyAdManager(), day 2 of 2"));
  world->Step();
  AdMan::Notify(Notification::Play);
  EXPECT_TRUE(log.HasLine("* AdMan, LoadInterstitial"));
  EXPECT_TRUE(log.HasLine("MyAdManager.LoadInterstitial()"));
  WaitForLoad();
  ASSERT_TRUE(MyAdManager::IsLoadedInterstitial());

  PlayCards(11);
  // At 11 plays nothing is due, and this visit must leave the count alone so that one more play
  // reaches 12.
  AdMan::Notify(Notification::MainMenu);
  EXPECT_TRUE(log.HasLine("* AdMan -> Interstitial NOT SHOWN, Scheduled = False"));
  EXPECT_EQ(AdMan::studyCardsPlayed(), 11);
  PlayCards(1);
  EXPECT_EQ(log.Count("* Adman.ScheduleInterstitial()"), 1);
  PlayCards(1);  // plays go on counting while one is due
  EXPECT_EQ(AdMan::studyCardsPlayed(), 13);
  AdMan::Notify(Notification::MainMenu);
  EXPECT_TRUE(log.HasLine("* AdMan -> ShowInterstitial"));
  EXPECT_TRUE(HasEvent("MyAdmob|ShowInterstitial=OK"));
  EXPECT_FALSE(AdMan::interstitialScheduled());
  EXPECT_EQ(AdMan::studyCardsPlayed(), 0);
}

TEST_F(AdManTest, AFinishedExamMakesAnInterstitialDueWhateverTheCardCount) {
  MakeWorld(2);
  StartScheduler();
  AdMan::Notify(Notification::ExamFinished);
  EXPECT_TRUE(AdMan::interstitialScheduled());
}

TEST_F(AdManTest, WithRemoteZeroCardsBetweenOnlyFinishedExamsMakeInterstitialsDue) {
  MakeWorld(3, {{"StudyCardsBetweenInterstitials", "0"}});
  StartScheduler();
  PlayCards(40);
  EXPECT_FALSE(AdMan::interstitialScheduled());
  AdMan::Notify(Notification::ExamFinished);
  EXPECT_TRUE(AdMan::interstitialScheduled());
}

TEST_F(AdManTest, AMainMenuWithAnInterstitialDueButNotLoadedClearsTheScheduleAndShowsNothing) {
  MakeWorld(2);
  StartScheduler();
  PlayCards(12);
  // Only the 1.1 s of the start have passed, less than the 3.5 s a request and load take, so
  // nothing can be ready. The schedule and count are cleared all the same, and the next
  // interstitial has to be earned again.
  AdMan::Notify(Notification::MainMenu);
  EXPECT_TRUE(log.HasLine("* AdMan -> ShowInterstitial"));
  EXPECT_TRUE(HasEvent("MyAdmob|ShowInterstitial=Not Ready"));
  EXPECT_FALSE(AdMan::interstitialScheduled());
  EXPECT_EQ(AdMan::studyCardsPlayed(), 0);
  EXPECT_FALSE(MyAdmobProvider::instance()->Network()->Showing());
}

TEST_F(AdManTest, WithoutASchedulerNotificationsAreLoggedAndCardPlaysScheduleNothing) {
  MakeWorld(2);
  AdMan::Notify(Notification::PlayStudyCard);
  EXPECT_TRUE(log.HasLine("* AdMan Notify: PlayStudyCard"));
  PlayCards(12);
  EXPECT_FALSE(AdMan::interstitialScheduled());
  AdMan::Notify(Notification::InterstitialFailedToLoad);
  EXPECT_TRUE(log.HasLine("* AdMan Notify: InsterstitiaFailedToLoad"));
}

TEST_F(AdManTest, OnlyTheFirstSchedulerOfTheProcessActs) {
  MakeWorld(2);
  StartScheduler();
  AdMan* first = AdMan::instance();
  world->Create("AdManAgain")->AddComponent<AdMan>();
  // Longer than the 1 s start delay, so a second active scheduler would have logged its own start
  // by now.
  world->Advance(1.5);
  EXPECT_EQ(AdMan::instance(), first);
  EXPECT_EQ(log.Count("* AdMan.InitMyAdManager(), day 2 of 2"), 1);
}

}  // namespace
