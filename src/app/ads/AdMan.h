#pragma once
// The interstitial scheduler. It hears what the child does (AdMan::Notify), has an interstitial
// loaded when an activity starts, makes one due after a finished exam or after enough card
// plays, and shows it when the child next returns to the main screen. Interstitials run only in
// a free edition from a remote day of use on. The first AdMan of the process is the scheduler;
// it survives scene loads and creates the ad provider 1 s after it was created.
#include <cstdint>
#include <string_view>

#include "engine/Component.h"

namespace app {

class AdMan : public engine::Component {
 public:
  enum class AdNotification : std::int32_t {
    MainMenu = 0,
    ExamStarted = 1,
    ExamFinished = 2,
    Play = 3,
    PlayStudyCard = 4,
    InterstitialLoaded = 5,
    InterstitialFailedToLoad = 6,
    InterstitialOpened = 7,
    InterstitialClosed = 8,
    RewardedVideoFinished = 9,
    RewardedVideoLoaded = 10,
    RewardedVideoClosed = 11,
    RewardVideoFailedToLoad = 12,
  };
  static constexpr float INIT_DELAY_SECS = 1;
  static std::string_view NotificationName(AdNotification notification);

  static AdMan* instance() { return _instance; }
  static bool interstitialScheduled() { return _interstitialScheduled; }
  static int studyCardsPlayed() { return _studyCardsPlayed; }
  static bool IsRewardedVideoEnabled() { return _isRewardedVideoEnabled; }
  static void SetRewardedVideoEnabled(bool enabled) { _isRewardedVideoEnabled = enabled; }

  // Remote values, read on every use.
  static int FirstInterstitialRunday();
  static int StudyCardsBetweenInterstitials();

  // The one entry point for every event; works with or without a scheduler.
  static void Notify(AdNotification adNotification);
  static bool IsInterstitialsEnabled();
  static void ScheduleInterstitial();
  static void ScheduleInterstitialIfEnoughCardsPlayed();
  static void ShowInterstitialIfScheduled();

  void InitMyAdManager();
  const engine::MessageTable* Messages() const override;
  std::string_view TypeName() const override { return "AdMan"; }
  static void ResetForTests();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void Act(AdNotification adNotification);
  static AdMan* _instance;
  static bool _interstitialScheduled;
  static int _studyCardsPlayed;
  static bool _isRewardedVideoEnabled;
};

}  // namespace app
