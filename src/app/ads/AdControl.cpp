#include "app/ads/AdControl.h"

#include "app/content/StudyCardInfo.h"
#include "app/settings/AppSettings.h"
#include "app/settings/AppVersion.h"
#include "app/settings/DaysFromInstall.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"

namespace app {
namespace {
bool IsMarkSet(const std::string& key) { return engine::Engine::Current().Prefs().GetInt(key, 0) != 0; }
}  // namespace

std::string AdControl::AddVersionCode(std::string_view str) {
  return engine::TrimCopy(str) + "_" + std::to_string(AppVersion::versionCode);
}

std::string AdControl::GetCardsetId(const CardSetInfo& cardSetInfo) { return AddVersionCode(cardSetInfo.resourcePath); }

bool AdControl::IsAdEnabledForCardset(const CardSetInfo& cardSetInfo) {
  if (!AppInfo::IsFullVersion()) return true;
  return !IsMarkSet(GetCardsetId(cardSetInfo));
}

bool AdControl::IsAdEnabledForStudyCard(AppInfo::ID demoCardId) {
  if (AppInfo::IsAppInstalled(demoCardId)) return false;
  if (AppInfo::IsFullVersion() && IsMarkSet(AddVersionCode(AppInfo::IdName(demoCardId)))) return false;
  return true;
}

void AdControl::DisableAdForCardset(const CardSetInfo& cardSetInfo, const StudyCardInfo* selectedCard) {
  auto& prefs = engine::Engine::Current().Prefs();
  prefs.SetInt(GetCardsetId(cardSetInfo), 1);
  if (selectedCard) prefs.SetInt(AddVersionCode(AppInfo::IdName(selectedCard->demoCardInfo.demoAppId)), 1);
  prefs.Flush();  // a closed advertisement stays closed after a crash
}

int AdControl::FirstCrossPromoRunday() { return AppSettings::ReadRemoteInt("FirstCrossPromoRunday", 2); }

bool AdControl::DoShowAd(DebugMode mode) {
  if (!AppSettings::IsCrossPromoEnabled()) return false;
  const int firstRunday = FirstCrossPromoRunday();
  if (firstRunday > 0 && DaysFromInstall::GetRunDayVersionCount() >= firstRunday) return true;
  return mode == DebugMode::ShowAllIgnoreRunCount;
}

}  // namespace app
