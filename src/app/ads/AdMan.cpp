/*
 * Turns app events into interstitial loading, scheduling and showing. Notify logs each event and
 * passes it to Act, which loads through MyAdManager, marks an interstitial as due, or shows the
 * one that is due. The due flag and the card count are static, so they outlast any single
 * component, while the instance pointer tells whether a scheduler exists. Scheduling by card count
 * and showing both need that instance and enabled interstitials.
 */
#include "app/ads/AdMan.h"

#include <array>
#include <exception>

#include "app/ads/AppInfo.h"
#include "app/ads/MyAdManager.h"
#include "app/analytics/FBA.h"
#include "app/settings/DaysFromInstall.h"
#include "app/settings/MyRS.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace app {

AdMan* AdMan::_instance = nullptr;
bool AdMan::_interstitialScheduled = false;
int AdMan::_studyCardsPlayed = 0;
bool AdMan::_isRewardedVideoEnabled = false;

// NAMES is indexed by the enum's value, 0 to 12, so both must keep the same order. A negative
// value turns into a huge size_t and gives "Unknown", as does 13.
std::string_view AdMan::NotificationName(AdNotification notification) {
  // The names of the log lines, spelt as the log has always spelt them (log readers match them).
  static constexpr std::array<std::string_view, 13> NAMES{
      "MainMenu",           "ExamStarted",          "ExamFinished",        "Play",
      "PlayStudyCard",      "InsterstitialLoaded",  "InsterstitiaFailedToLoad", "InsterstitialOpened",
      "InsterstitialClosed", "RewardedVideoFinished", "RewardedVideoLoaded", "RewardedVideoClosed",
      "RewardVideoFailedToLoad"};
  const auto index = static_cast<size_t>(notification);
  return index < NAMES.size() ? NAMES[index] : std::string_view("Unknown");
}

const engine::MessageTable* AdMan::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {engine::Handler<&AdMan::InitMyAdManager>("InitMyAdManager")};
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

int AdMan::FirstInterstitialRunday() { return MyRS::GetInt("FirstInterstitialRunday", 2); }
int AdMan::StudyCardsBetweenInterstitials() { return MyRS::GetInt("StudyCardsBetweenInterstitials", 12); }

void AdMan::Awake() {
  // A later AdMan stops here: it neither persists across scenes nor queues a second provider
  // setup.
  if (_instance) return;
  _instance = this;
  Owner().DontDestroyOnLoad();
  // Invoke takes the method by name, so this string must match the entry in Messages().
  Invoke("InitMyAdManager", INIT_DELAY_SECS);
}

void AdMan::OnDestroy() {
  // Destroying a duplicate must not clear the pointer to the active scheduler.
  if (_instance == this) _instance = nullptr;
}

void AdMan::ResetForTests() {
  _instance = nullptr;
  _interstitialScheduled = false;
  _studyCardsPlayed = 0;
  _isRewardedVideoEnabled = false;
}

void AdMan::InitMyAdManager() {
  if (MyAdManager::myAdProvider()) return;
  const int first = FirstInterstitialRunday();
  if (IsInterstitialsEnabled()) {
    engine::Log::Info("* AdMan.InitMyAdManager(), day " + std::to_string(DaysFromInstall::GetRunDayVersionCount()) +
                      " of " + std::to_string(first));
    MyAdManager::CreateInstance();
  } else {
    engine::Log::Info("* AdMan.InitMyAdManager(): Ads Disabled:  " + std::to_string(first) + " / " +
                      std::to_string(DaysFromInstall::GetRunDayVersionCount()));
  }
}

bool AdMan::IsInterstitialsEnabled() {
  if (AppInfo::IsFullVersion()) return false;
  const int first = FirstInterstitialRunday();
  // A remote value of zero or less switches interstitials off altogether. With 2, run day 1 gives
  // false and day 2 gives true.
  if (first <= 0) return false;
  return DaysFromInstall::GetRunDayVersionCount() >= first;
}

void AdMan::Notify(AdNotification adNotification) {
  const std::string_view name = NotificationName(adNotification);
  engine::Log::Info("* AdMan Notify: " + std::string(name));
  try {
    Act(adNotification);
  } catch (const std::exception& e) {
    FBA::LogEvent("AdMan_Errors", "AdMan_Errors", std::string(name) + ": " + e.what());
  }
}

void AdMan::Act(AdNotification adNotification) {
  switch (adNotification) {
    case AdNotification::MainMenu: ShowInterstitialIfScheduled(); break;
    case AdNotification::ExamStarted:
    case AdNotification::Play:
      if (MyAdManager::myAdProvider() && IsInterstitialsEnabled()) {
        engine::Log::Info("* AdMan, LoadInterstitial");
        MyAdManager::LoadInterstitial();
      }
      break;
    case AdNotification::ExamFinished: ScheduleInterstitial(); break;
    case AdNotification::PlayStudyCard:
      ++_studyCardsPlayed;
      ScheduleInterstitialIfEnoughCardsPlayed();
      break;
    default: break;  // the provider's reports need nothing beyond the log line
  }
}

// Sets the flag without checking the edition or the day; ShowInterstitialIfScheduled checks them
// when it is time to show.
void AdMan::ScheduleInterstitial() {
  engine::Log::Info("* Adman.ScheduleInterstitial()");
  _interstitialScheduled = true;
}

void AdMan::ScheduleInterstitialIfEnoughCardsPlayed() {
  if (!_instance || !IsInterstitialsEnabled()) return;
  const int between = StudyCardsBetweenInterstitials();
  // With 12, the 11th play schedules nothing and the 12th does. Zero or less turns off this route
  // only; a finished exam still schedules.
  if (between > 0 && _studyCardsPlayed >= between) ScheduleInterstitial();
}

void AdMan::ShowInterstitialIfScheduled() {
  engine::Log::Info("* AdMan.ShowInterstitialIfScheduled()");
  // When this returns early the flag keeps its value, so an interstitial already due stays due for
  // a later return to the main menu.
  if (!_instance || !IsInterstitialsEnabled() || !_interstitialScheduled) {
    engine::Log::Info("* AdMan -> Interstitial NOT SHOWN, Scheduled = " + engine::BoolToString(_interstitialScheduled));
    return;
  }
  engine::Log::Info("* AdMan -> ShowInterstitial");
  // Cleared before the call, so an exception from ShowInterstitial does not leave the same request
  // pending.
  _interstitialScheduled = false;
  MyAdManager::ShowInterstitial();
  // Restarts the count for interstitials scheduled by an exam too, so the next card-based one
  // needs a full run of plays.
  _studyCardsPlayed = 0;
}

}  // namespace app
