/*
 * Fills the about dialog's labels and handles its links. Most handlers go through OpenLink, which
 * reports the click and notes whether it is the rating link, and then to OpenURL, which either
 * hands the address to the parental gate or opens it and closes the dialog. Behind the gate the
 * work is finished by ParentalGateAccept, so isRateNowClick has to survive from the click until
 * the answer. CloseDialog puts itself off while a gate still has a link to open.
 */
#include "app/gate/About.h"

#include "app/ads/AppInfo.h"
#include "app/analytics/FBA.h"
#include "app/gate/MakerLinks.h"
#include "app/gate/ParentalGateOpenURL.h"
#include "app/gate/RateNowSign.h"
#include "app/localization/MyLang.h"
#include "app/navigation/Levels.h"
#include "app/settings/AppSettings.h"
#include "app/settings/AppVersion.h"
#include "canvas/CanvasText.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Messages.h"
#include "engine/Text.h"

namespace app {

std::string About::EmailLink() { return MakerLinks::SupportMailto("[" + AppInfo::LongAppNameStr() + "]"); }

std::string About::VersionText() {
  const std::string edition = MyLang::Get(AppInfo::IsFullVersion() ? "FULL_VERSION" : "FREE_VERSION");
  // The translated ABOUT_VERSION text is the pattern; the version is its first argument and the
  // edition its second.
  return engine::Format(MyLang::Get("ABOUT_VERSION"), {AppVersion::VersionCodeToVString(AppVersion::versionCode), edition});
}

void About::Start() {
  // Read once per dialog: a later change of the setting does not affect one that is already open.
  useParentalGate = AppSettings::UseParentalGate();
  if (labelAppName) labelAppName->SetText(MyLang::Get("APPNAME:" + AppInfo::AppNameExt()));
  if (labelVersion) labelVersion->SetText(VersionText());
}

void About::OpenLink(std::string_view label, const std::string& url) {
  FBA::LogEvent("About", "Click", label);
  isRateNowClick = label == "OnRateClick";  // a rating cancelled at the gate is no longer pending
  OpenURL(url);
}

void About::OnWebsiteClick() { OpenLink("OnWebsiteClick", AppInfo::CurrentAppInfo().websiteLink); }
void About::OnAllApplicationsClick() { OpenLink("OnAllApplicationsClick", AppInfo::AllAppsUrl()); }
void About::OnVKontakteClick() { OpenLink("OnVKontakteClick", MakerLinks::Get().vkontakte); }
void About::OnFacebookClick() { OpenLink("OnFacebookClick", MakerLinks::Get().facebook); }
void About::OnYoutubeClick() { OpenLink("OnYoutubeClick", MakerLinks::Get().youtube); }
void About::OnPrivacyPolicyClick() { OpenLink("OnPrivacyPolicyClick", MakerLinks::Get().privacyPolicy); }
void About::OnEmailClick() { OpenLink("OnEmailClick", EmailLink()); }

// OpenLink compares the label with this exact text to set isRateNowClick. Changing it in one place
// only would stop rating visits from being recorded.
void About::OnRateClick() { OpenLink("OnRateClick", AppInfo::AppRateURL()); }

void About::OnPurchaseClick() {
  FBA::LogEvent("About", "Click", "OnPurchaseClick");
  isRateNowClick = false;
  const AppInfo* full = AppInfo::CurrentAppInfo().fullVersionAppInfo;
  // A full edition that is already installed is started instead of opening its purchase page. This
  // path does not go through OpenURL, so the dialog stays open.
  if (full && AppInfo::IsAppInstalled(full->id)) {
    AppInfo::StartAppIfInstalled(*full);
    return;
  }
  OpenURL(AppInfo::AppPurchaseURL());
}

void About::HowToBuyInRussia() {
  isRateNowClick = false;
  OpenURL(AppInfo::GetHowToBuyInRussiaURL());
}

void About::OpenURL(const std::string& url) {
  // An empty address ends here, before the gate is shown, and leaves the dialog open.
  if (url.empty()) {
    engine::Log::Error("About: no address configured for this link");
    return;
  }
  // This branch returns without closing the dialog or recording a rating, as the gate has yet to
  // be answered. When the gate component is missing, the link is logged and stays closed.
  if (useParentalGate) {
    if (auto* gate = GetComponent<ParentalGateOpenURL>()) {
      gate->OpenParentalGateURL(url);
    } else {
      engine::Log::Error("Parental gate not available: " + url);
    }
    return;
  }
  engine::Device::OpenUrl(url);
  CloseDialog();
  if (isRateNowClick) {
    RateNowSign::OnReviewLinkVisited();
    // Reset so that one click records one visit.
    isRateNowClick = false;
  }
}

void About::CloseDialog() {
  // Leaving the screen would take the gate openers with it: a link that waits for its moment
  // after the gate was passed opens first.
  for (const ParentalGateOpenURL* gate : Owner().GetComponentsInChildren<ParentalGateOpenURL>())
    if (gate->IsInvoking("OpenUrlDelayed")) {
      // Tries again every 0.05 seconds until no gate below this object has an opening pending, and
      // only then leaves the screen.
      Invoke("CloseDialog", PENDING_LINK_POLL_SECS);
      return;
    }
  Levels::SelectLevel(Levels::MainMenu);
}

void About::ParentalGateAccept() {
  // Closing is scheduled for any accepted gate, whether or not the link was this dialog's own;
  // CloseDialog then waits further if an opening is still pending.
  Invoke("CloseDialog", closeDialogDelay);
  // The dialog hears the gates of the blocks inside it too: only its own gate passes its link.
  const ParentalGateOpenURL* gate = GetComponent<ParentalGateOpenURL>();
  // An empty _url means that the dialog's own gate holds no link, so the accept came from another
  // gate and the rating is not recorded.
  if (isRateNowClick && gate && !gate->_url.empty()) {
    RateNowSign::OnReviewLinkVisited();
    isRateNowClick = false;
  }
}

// CloseDialog is listed besides the button handlers because Invoke refers to it by this name. The
// tables are static, so the returned pointer stays valid after the call.
const engine::MessageTable* About::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&About::OnWebsiteClick>("OnWebsiteClick"),
      engine::Handler<&About::OnAllApplicationsClick>("OnAllApplicationsClick"),
      engine::Handler<&About::OnVKontakteClick>("OnVKontakteClick"),
      engine::Handler<&About::OnFacebookClick>("OnFacebookClick"),
      engine::Handler<&About::OnYoutubeClick>("OnYoutubeClick"),
      engine::Handler<&About::OnPrivacyPolicyClick>("OnPrivacyPolicyClick"),
      engine::Handler<&About::OnEmailClick>("OnEmailClick"),
      engine::Handler<&About::OnRateClick>("OnRateClick"),
      engine::Handler<&About::OnPurchaseClick>("OnPurchaseClick"),
      engine::Handler<&About::HowToBuyInRussia>("HowToBuyInRussia"),
      engine::Handler<&About::CloseDialog>("CloseDialog"),
      engine::Handler<&About::ParentalGateAccept>("ParentalGateAccept"),
      engine::Handler<&About::ParentalGateCancel>("ParentalGateCancel"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
