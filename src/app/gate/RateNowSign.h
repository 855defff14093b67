#pragma once
// The small sign that invites a grown-up to rate the app, shown beside the control that leads to
// the review dialog (the about screen). It shows on chosen days of use: from the run day
// RateNowSignFirstRunday on, again RateNowSignRundaysBetweenNextTry run days after each time it
// was seen, RateNowSignRepeatCount times at most, and never once the review link was visited.
// The three thresholds are remote values; the counters persist in the preference store.
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace app {

class RateNowSign : public engine::Component {
 public:
  static constexpr const char* PREFS_IsReviewLinkVisited = "IsReviewLinkVisited";
  static constexpr const char* PREFS_LastRateSignShownRunday = "LastRateSignShownRunday";
  static constexpr const char* PREFS_RateSignShownCount = "RateSignShownCount";

  // ---- set in the scene ----
  float showSignDelay = 1.0f;
  int RateNowSignFirstRunday = 3;  // 0 or less: the sign is off
  int RateNowSignRundaysBetweenNextTry = 5;
  int RateNowSignRepeatCount = 3;
  engine::Handle<engine::SceneObject> rateNowSignImage;

  // "Sign On" or "Sign Off" once the review dialog was shown in this process; "???" before.

  static bool IsReviewLinkVisited();
  static int LastRateSignShownRunday();  // the current run-day count until first stored
  static int RateSignShownCount();
  // The about screen opened the review link, or its gate was passed: the sign retires.
  static void OnReviewLinkVisited();

  // Whether the sign is due on run day `runDay` with this component's thresholds.
  bool IsSignDue(int runDay) const;
  // Bound to the control that opens the review dialog.
  void OpenPopup() { OnReviewDialogShown(); }
  void OnReviewDialogShown();

  std::string_view TypeName() const override { return "RateNowSign"; }
  const engine::MessageTable* Messages() const override;
  static void ResetForTests();

 protected:
  void Start() override;

 private:
  void Refresh();
  void ShowSign();

  engine::Subscription _remoteListener;  // ends with this component
};

}  // namespace app
