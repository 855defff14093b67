/*
 * Puts the process-wide state of the app's services back by calling one reset per service, in a
 * fixed order. It keeps nothing itself and reports nothing; each service clears what it owns. The
 * order matters where one service reads another, so the readers go before what they read. A
 * service with state of this kind needs its own line here, or tests that share a process would see
 * what an earlier one left in it.
 */
#include "app/launch/ProcessState.h"

#include "app/ads/AdBlock.h"
#include "app/ads/AdControl.h"
#include "app/ads/AdMan.h"
#include "app/ads/AppInfo.h"
#include "app/ads/MyAdmobProvider.h"
#include "app/analytics/AMLogStartValues.h"
#include "app/analytics/FBA.h"
#include "app/analytics/FBALogStartValues.h"
#include "app/content/ImageAspects.h"
#include "app/content/MyUtils.h"
#include "app/content/StudyCards.h"
#include "app/exam/DebugAutoExamOnOff.h"
#include "app/gate/DoYouLikeThisApp.h"
#include "app/gate/MakerLinks.h"
#include "app/gate/ParentalGateLock.h"
#include "app/gate/RateNowSign.h"
#include "app/gate/SilentSwitchDetector.h"
#include "app/gate/iOS_ShowHideMuteWarningDialog.h"
#include "app/localization/MyLang.h"
#include "app/localization/MyLocalization.h"
#include "app/navigation/MainCanvas.h"
#include "app/settings/AppSettings.h"
#include "app/settings/AppVersionHistory.h"
#include "app/settings/DaysFromInstall.h"
#include "app/settings/FBARemoteConfig.h"
#include "app/settings/Params.h"
#include "app/ui/DialogToolkitCollider.h"
#include "app/ui/MyMusic.h"
#include "toolkit/UiCamera.h"

namespace app {

void ResetProcessState() {
  // The scheduler and the ad provider first: they read the settings and counters below.
  AdMan::ResetForTests();
  AdControl::ResetForTests();
  AdBlock::ResetForTests();
  MyAdmobProvider::ResetForTests();
  FBALogStartValues::ResetForTests();
  AMLogStartValues::ResetForTests();
  FBA::ResetForTests();
  FBARemoteConfig::ResetForTests();
  AppVersionHistory::ResetForTests();
  DaysFromInstall::ResetForTests();
  Params::ResetForTests();
  AppSettings::ResetForTests();
  AppInfo::ResetForTests();
  StudyCards::ResetForTests();
  DebugAutoExamOnOff::ResetForTests();
  ImageAspects::ResetForTests();
  MyUtils::ResetForTests();
  // Goes through the ordinary setter: of the music, only the mute flag is put back here.
  MyMusic::SetMute(false);
  MyLocalization::ResetForTests();
  MyLang::ResetForTests();
  MainCanvas::ResetForTests();
  DialogToolkitCollider::ResetForTests();
  ParentalGateLock::ResetForTests();
  RateNowSign::ResetForTests();
  DoYouLikeThisApp::ResetForTests();
  MakerLinks::ResetForTests();
  SilentSwitchDetector::ResetForTests();
  iOS_ShowHideMuteWarningDialog::ResetForTests();
  // Belongs to the toolkit and not to the app; just its input state is cleared.
  toolkit::UiCamera::ResetInputState();
}

}  // namespace app
