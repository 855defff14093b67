#pragma once
// The about screen's dialog: the product's name, version and edition, and the grown-up links
// (the maker's web site, all its apps in the store, its social pages, the privacy policy, the
// support e-mail, rating, the full edition, buying help). With the parental gate on, a link is
// handed to the ParentalGateOpenURL on the same object and opens once the gate has been passed
// (the gate's answer reaches this component too, as "ParentalGateAccept" and
// "ParentalGateCancel", and the dialog then closes); with it off, a link opens at once and the
// dialog closes. Each link is reported to analytics as "About" / "Click" / its handler's name.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace canvas {
class CanvasText;
}

namespace app {

class About : public engine::Component {
 public:
  engine::Handle<canvas::CanvasText> labelAppName;  // optional
  engine::Handle<canvas::CanvasText> labelVersion;  // optional
  bool useParentalGate = true;                      // read from the settings before the first frame
  float closeDialogDelay = 0.4f;
  bool isRateNowClick = false;  // the pending link is the rating link
  static constexpr float PENDING_LINK_POLL_SECS = 0.05f;

  // ---- the links (bound to the dialog's buttons) ----
  void OnWebsiteClick();
  void OnAllApplicationsClick();
  void OnVKontakteClick();
  void OnFacebookClick();
  void OnYoutubeClick();
  void OnPrivacyPolicyClick();
  void OnEmailClick();
  void OnRateClick();
  void OnPurchaseClick();
  void HowToBuyInRussia();

  void OpenURL(const std::string& url);
  // Leaves the dialog; the about screen is a scene of its own, so this returns to the main menu
  // (once the links that passed a gate have opened).
  void CloseDialog();
  void ParentalGateAccept();
  void ParentalGateCancel() {}

  // The support e-mail link of this product and language ("mailto:...?subject=%5B...%5D").
  static std::string EmailLink();
  // "Version 9.4.2 · Free version", as the version label shows it.
  static std::string VersionText();

  std::string_view TypeName() const override { return "About"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;

 private:
  void OpenLink(std::string_view label, const std::string& url);
};

}  // namespace app
