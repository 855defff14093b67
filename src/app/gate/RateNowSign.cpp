/*
 * Decides whether the sign is due and records when it has done its work. Start hides the sign and
 * calls Refresh, which runs again on each remote settings update, since new thresholds can change
 * the answer. A due sign appears through a delayed ShowSign. Only opening the review dialog with
 * the sign visible moves the stored run day and count on.
 */
#include "app/gate/RateNowSign.h"

#include "app/settings/DaysFromInstall.h"
#include "app/settings/FBARemoteConfig.h"
#include "app/settings/MyPP.h"
#include "app/settings/MyRS.h"
#include "engine/Messages.h"
#include "engine/SceneObject.h"

namespace app {

namespace {
// Each slot is handed to MyPP with its key for reading and writing alike; ResetForTests empties
// all three.
std::optional<bool> gIsReviewLinkVisited;
std::optional<int> gLastRateSignShownRunday;
std::optional<int> gRateSignShownCount;
}  // namespace


bool RateNowSign::IsReviewLinkVisited() {
  return MyPP::GetBoolValue(PREFS_IsReviewLinkVisited, gIsReviewLinkVisited, false);
}

int RateNowSign::LastRateSignShownRunday() {
  return MyPP::GetIntValue(PREFS_LastRateSignShownRunday, gLastRateSignShownRunday, DaysFromInstall::GetRunDayCount());
}

int RateNowSign::RateSignShownCount() { return MyPP::GetIntValue(PREFS_RateSignShownCount, gRateSignShownCount, 0); }

void RateNowSign::OnReviewLinkVisited() {
  MyPP::SetBoolValue(PREFS_IsReviewLinkVisited, gIsReviewLinkVisited, true);
}

bool RateNowSign::IsSignDue(int runDay) const {
  if (IsReviewLinkVisited() || RateNowSignFirstRunday <= 0 || RateSignShownCount() >= RateNowSignRepeatCount)
    return false;
  if (RateSignShownCount() == 0) return runDay >= RateNowSignFirstRunday;
  // With the defaults 3, 5 and 3: the sign is first due on run day 3. If the dialog is opened
  // under it on day 4, it is due again from day 9, and after the third such opening the count
  // check above ends it.
  return runDay - LastRateSignShownRunday() >= RateNowSignRundaysBetweenNextTry;
}

void RateNowSign::Start() {
  if (rateNowSignImage) rateNowSignImage->SetActive(false);
  _remoteListener = FBARemoteConfig::OnRemoteSettingsUpdated().Subscribe([this] { Refresh(); });
  Refresh();
}

void RateNowSign::Refresh() {
  MyRS::UpdateValue("RateNowSignFirstRunday", RateNowSignFirstRunday);
  MyRS::UpdateValue("RateNowSignRundaysBetweenNextTry", RateNowSignRundaysBetweenNextTry);
  MyRS::UpdateValue("RateNowSignRepeatCount", RateNowSignRepeatCount);
  if (IsSignDue(DaysFromInstall::GetRunDayCount())) {
    Invoke("ShowSign", showSignDelay);
  } else {
    // A ShowSign scheduled under earlier thresholds may still be pending and would bring the sign
    // back after it is hidden here.
    CancelInvoke("ShowSign");
    if (rateNowSignImage) rateNowSignImage->SetActive(false);
  }
}

void RateNowSign::ShowSign() {
  if (rateNowSignImage) rateNowSignImage->SetActive(true);
}

void RateNowSign::OnReviewDialogShown() {
  const int runDay = DaysFromInstall::GetRunDayCount();
  // A dialog opened without the sign uses up no repeat. Hiding the sign below also keeps a second
  // message for the same opening from counting twice.
  if (rateNowSignImage && rateNowSignImage->ActiveSelf()) {
    MyPP::SetIntValue(PREFS_LastRateSignShownRunday, gLastRateSignShownRunday, runDay);
    MyPP::SetIntValue(PREFS_RateSignShownCount, gRateSignShownCount, RateSignShownCount() + 1);
    rateNowSignImage->SetActive(false);
  }
}

const engine::MessageTable* RateNowSign::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&RateNowSign::ShowSign>("ShowSign"),
      engine::Handler<&RateNowSign::OpenPopup>("OpenPopup"),
      // The about button's long click, which opens the review dialog (the about screen).
      engine::Handler<&RateNowSign::OpenPopup>("OnButtonAboutLongClick"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

void RateNowSign::ResetForTests() {
  gIsReviewLinkVisited.reset();
  gLastRateSignShownRunday.reset();
  gRateSignShownCount.reset();
}

}  // namespace app
