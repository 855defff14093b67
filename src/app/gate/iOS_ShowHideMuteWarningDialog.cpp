/*
 * Shows or hides the silence warning as the detector reports changes. Start hooks
 * ShowHideMuteSwitchWarning to the detector, and the two button messages close the dialog or
 * follow its link. The choice to keep the warning away is static, so it outlives this component
 * and also holds for a later one.
 */
#include "app/gate/iOS_ShowHideMuteWarningDialog.h"

#include "app/ads/AppInfo.h"
#include "app/gate/OutboundLink.h"
#include "app/gate/ParentalGateOpenURL.h"
#include "app/gate/SilentSwitchDetector.h"
#include "canvas/Toggle.h"
#include "engine/Log.h"
#include "engine/Messages.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace app {

bool iOS_ShowHideMuteWarningDialog::doNotShowMuteWarningChecked = false;

void iOS_ShowHideMuteWarningDialog::Start() {
  if (!muteDetector) muteDetector = GetComponent<SilentSwitchDetector>();
  if (muteDetector)
    muteDetector->onMuteChanged = [self = engine::Handle<iOS_ShowHideMuteWarningDialog>(this)](bool isMuted) {
      if (self) self->ShowHideMuteSwitchWarning(isMuted);
    };
}

void iOS_ShowHideMuteWarningDialog::ShowHideMuteSwitchWarning(bool isMuted) {
  engine::Log::Info("ShowHideMuteSwitchWarning, isMuted = " + engine::BoolToString(isMuted));
  if (!dialogGameObj) return;
  if (isMuted) {
    // Only showing is suppressed; the return of sound still hides a dialog that is up.
    if (doNotShowMuteWarningChecked) return;
    if (doNotShowCheckbox) doNotShowCheckbox->SetIsOnWithoutNotify(false);
    dialogGameObj->SetActive(true);
    return;
  }
  dialogGameObj->SetActive(false);
}

void iOS_ShowHideMuteWarningDialog::OnCloseButtonPressed() {
  // The box is read only here: a tick is not kept if returning sound hides the dialog before it is
  // closed. Without a checkbox the answer is false, and the warning may return.
  doNotShowMuteWarningChecked = doNotShowCheckbox && doNotShowCheckbox->IsOn();
  if (dialogGameObj) dialogGameObj->SetActive(false);
}

void iOS_ShowHideMuteWarningDialog::OnMoreInfoButtonPressed() {
  const std::string url = AppInfo::MakerWebsite() + "/?act=silent";
  // The warning shows to the child as well: its link waits for a grown-up like every other.
  OpenOutboundLink(GetComponent<ParentalGateOpenURL>(), url);
}

const engine::MessageTable* iOS_ShowHideMuteWarningDialog::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&iOS_ShowHideMuteWarningDialog::OnCloseButtonPressed>("OnCloseButtonPressed"),
      engine::Handler<&iOS_ShowHideMuteWarningDialog::OnMoreInfoButtonPressed>("OnMoreInfoButtonPressed"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
