/*
 * Builds the promotion items of a menu row and keeps the marks that turn single advertisements
 * off. Start first fills adInfoList with sibling products suited to the running one, then
 * InitAdCards turns it into items: links for installed products, plus at most one advertisement
 * picked in rotation through the shared adIndex. The static functions further down answer whether
 * an advertisement may show, from the edition, preference marks, installed products and run days.
 */
#include "app/ads/AdControl.h"

#include "app/ads/AdCard.h"
#include "app/content/StudyCardInfo.h"
#include "app/content/StudyCards.h"
#include "app/localization/MyLang.h"
#include "app/navigation/MainMenuItem.h"
#include "app/settings/AppSettings.h"
#include "app/settings/AppVersion.h"
#include "app/settings/DaysFromInstall.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "toolkit/Grid.h"

namespace app {
namespace {
bool IsMarkSet(const std::string& key) { return engine::Engine::Current().Prefs().GetInt(key, 0) != 0; }
using ID = AppInfo::ID;
}  // namespace

int AdControl::adIndex = 0;

void AdControl::Start() {
  debugMode = DebugMode::None;
  InitAdInfoList();
  InitAdCards();
}

void AdControl::InitAdInfoList() {
  adInfoList.clear();
  // An empty list leaves InitAdCards with neither links nor candidates, so nothing is added to the
  // row.
  if (AppInfo::IsGooglePlayPassBuild()) return;
  const ID id = AppInfo::Id();
  const bool full = AppInfo::IsFullVersion();
  const char* a = full ? "zTavimoFull" : "zTavimoFree";
  const char* b = full ? "zDellora" : "zKirrun";
  const char* c = full ? "zBrennic" : "zSolvey";
  const auto add = [this](std::string_view cardSetId, bool showIfInstalledEntry) {
    AdInfo info;
    info.cardSetId = std::string(cardSetId);
    // Must come before the installed check, which reads autoStartAppId from the loaded set.
    info.cardSetInfo.LoadById(cardSetId);
    info.showIfInstalled = showIfInstalledEntry;
    info.isInstalled = AppInfo::IsAppInstalled(info.cardSetInfo.autoStartAppId);
    adInfoList.push_back(std::move(info));
  };
  // Leaves out the entry of the running product's own family: Kirrun or Dellora skips b and gets a
  // and c.
  switch (id) {
    case ID::TavimoFree: case ID::TavimoEx: case ID::TavimoExBetaTest: add(b, true), add(c, true); break;
    case ID::Brennic: case ID::Solvey: add(a, true), add(b, true); break;
    case ID::Dellora: case ID::Kirrun: add(a, true), add(c, true); break;
    default: add(a, true), add(b, true), add(c, true); break;
  }
  const LangCode language = MyLang::CurrentLanguage();
  if (language == LangCode::RU || language == LangCode::UK) add("zMureth", false);
  add("zFandrow", false);
  add("zYoskel", false);
}

void AdControl::InitAdCards() {
  if (!AppSettings::IsCrossPromoEnabled()) return;
  // Points into adInfoList, so the list must not change while this is in use.
  std::vector<const AdInfo*> candidates;
  engine::SceneObject* last = nullptr;
  for (size_t i = 0; i < adInfoList.size(); ++i) {
    const AdInfo& info = adInfoList[i];
    if (info.isInstalled || debugMode == DebugMode::SimulateAllInstalled) {
      if (info.showIfInstalled && showIfInstalled) last = DisplayAdCard(info, "zLink_" + std::to_string(i));
    } else if (IsAdEnabledForCardset(info.cardSetInfo)) {
      candidates.push_back(&info);
    }
  }
  if (DoShowAd(debugMode) && !candidates.empty()) {
    // adIndex outlives this object, while the candidate list can differ in length each time, so it
    // is checked before use. With three candidates it runs 0, 1, 2, and the stored 3 then wraps to
    // 0.
    if (adIndex >= static_cast<int>(candidates.size())) adIndex = 0;
    const AdInfo& candidate = *candidates[static_cast<size_t>(adIndex)];
    switch (adShowMode) {
      case AdShowMode::AdFilmAllAps: last = DisplayAllAppCard("zzAdAllApp"); break;
      case AdShowMode::AdFilmSingleApp: last = DisplayAdCard(candidate, "zzAd_" + std::to_string(adIndex)); break;
      case AdShowMode::AdButton:  // this build's screens have no promotion icon button
        engine::Log::Info("AdControl: no icon button for " + candidate.cardSetId);
        break;
    }
    ++adIndex;
  }
  // Lays the row out before the filler reads the last item's position, which the grid may move.
  if (auto* grid = Owner().GetComponent<toolkit::Grid>()) grid->Reposition();
  // The filler keeps the row's margin to the right of the last item.
  if (last && FilmFillerRight) {
    const engine::Vector3 at = last->GetTransform().LocalPosition();
    const engine::Vector3 filler = FilmFillerRight->GetTransform().LocalPosition();
    FilmFillerRight->GetTransform().SetLocalPosition({at.x + fillerOffsetX, filler.y, filler.z});
  }
}

engine::SceneObject* AdControl::Instantiate(const std::string& objName) {
  if (!adCardTemplate) {
    engine::Log::Error("AdControl: no adCardTemplate");
    return nullptr;
  }
  engine::SceneObject* item = adCardTemplate(&Owner(), objName);
  if (item) {
    item->GetTransform().SetLocalScale({1, 1, 1});
    if (auto* menuItem = item->GetComponent<MainMenuItem>()) menuItem->labelHint = labelHint;
  }
  return item;
}

engine::SceneObject* AdControl::DisplayAdCard(const AdInfo& adInfo, const std::string& objName) {
  engine::SceneObject* item = Instantiate(objName);
  if (auto* card = item ? item->GetComponent<AdCard>() : nullptr) {
    const bool showAdSign = !AppInfo::IsAppInstalled(adInfo.cardSetInfo.autoStartAppId) &&
                            debugMode != DebugMode::SimulateAllInstalled;
    // adShowMode picks the picture folder for links too, not just for the rotating advertisement.
    card->Init(adInfo.cardSetId, adInfo.cardSetInfo, showAdSign, adShowMode == AdShowMode::AdFilmAllAps);
  }
  return item;
}

engine::SceneObject* AdControl::DisplayAllAppCard(const std::string& objName) {
  if (StudyCards::GetAdvertCards().empty()) return nullptr;
  engine::SceneObject* item = Instantiate(objName);
  if (auto* card = item ? item->GetComponent<AdCard>() : nullptr) card->Init("zMoreApps", CardSetInfo("zMoreApps"), true, true);
  return item;
}

std::string AdControl::AddVersionCode(std::string_view str) {
  // With version code 12, "zKirrun" gives "zKirrun_12". A new version code makes a new key, so
  // earlier marks stop counting.
  return engine::TrimCopy(str) + "_" + std::to_string(AppVersion::versionCode);
}

std::string AdControl::GetCardsetId(const CardSetInfo& cardSetInfo) { return AddVersionCode(cardSetInfo.resourcePath); }

bool AdControl::IsAdEnabledForCardset(const CardSetInfo& cardSetInfo) {
  // Marks count only in a full edition; elsewhere a closed advertisement is still offered.
  if (!AppInfo::IsFullVersion()) return true;
  return !IsMarkSet(GetCardsetId(cardSetInfo));
}

bool AdControl::IsAdEnabledForStudyCard(AppInfo::ID demoCardId) {
  if (AppInfo::IsAppInstalled(demoCardId)) return false;
  if (AppInfo::IsFullVersion() && IsMarkSet(AddVersionCode(AppInfo::IdName(demoCardId)))) return false;
  return true;
}

// Writes up to two marks: one for the set, read by IsAdEnabledForCardset, and one for the selected
// card's product, read by IsAdEnabledForStudyCard. Both keys come from AddVersionCode, so writer
// and readers stay in step.
void AdControl::DisableAdForCardset(const CardSetInfo& cardSetInfo, const StudyCardInfo* selectedCard) {
  auto& prefs = engine::Engine::Current().Prefs();
  prefs.SetInt(GetCardsetId(cardSetInfo), 1);
  if (selectedCard) prefs.SetInt(AddVersionCode(AppInfo::IdName(selectedCard->demoCardInfo.demoAppId)), 1);
  prefs.Flush();  // a closed advertisement stays closed after a crash
}

int AdControl::FirstCrossPromoRunday() { return AppSettings::ReadRemoteInt("FirstCrossPromoRunday", 2); }

// Switching cross-promotion off wins even over the debug mode. With a first run day of 2, a count
// of 1 gives false and 2 gives true; zero or below leaves only ShowAllIgnoreRunCount to show
// advertisements.
bool AdControl::DoShowAd(DebugMode mode) {
  if (!AppSettings::IsCrossPromoEnabled()) return false;
  const int firstRunday = FirstCrossPromoRunday();
  if (firstRunday > 0 && DaysFromInstall::GetRunDayVersionCount() >= firstRunday) return true;
  return mode == DebugMode::ShowAllIgnoreRunCount;
}

}  // namespace app
