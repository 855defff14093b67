#pragma once
// Cross-promotion on the main screen. This part holds the rules other screens share: whether
// the advertisement of a card set or of a product may be shown (stored marks of closed
// advertisements, keyed with the version code so that an update shows them again) and whether
// the rotating cross-promotion candidate is due (free edition, run-day threshold).
#include <string>
#include <string_view>

#include "app/ads/AppInfo.h"
#include "app/content/CardSetInfo.h"
#include "engine/Component.h"

namespace app {

class StudyCardInfo;

class AdControl : public engine::Component {
 public:
  enum class AdShowMode : std::int32_t { AdButton = 0, AdFilmSingleApp = 1, AdFilmAllAps = 2 };
  enum class AppState : std::int32_t { NotInstalled = 0, Installed = 1, AdDisabled = 2 };
  enum class DebugMode : std::int32_t { None = 0, SimulateAllInstalled = 1, ShowAllIgnoreRunCount = 2 };

  struct AdInfo {
    std::string cardSetId;
    CardSetInfo cardSetInfo;
    bool showIfInstalled = false;
    bool isInstalled = false;
    float adDisplayTime = -1;
  };

  // The stored-mark key of a card set: its resource path with the version code.
  static std::string GetCardsetId(const CardSetInfo& cardSetInfo);
  // `str` trimmed, then "_" and the version code ("zKirrun_942").
  static std::string AddVersionCode(std::string_view str);
  static bool IsAdEnabledForCardset(const CardSetInfo& cardSetInfo);
  // Whether the advert card of a product may be shown in the "zMoreApps" set.
  static bool IsAdEnabledForStudyCard(AppInfo::ID demoCardId);
  // Marks the card set's advertisement closed and, with a card, its product's too.
  static void DisableAdForCardset(const CardSetInfo& cardSetInfo, const StudyCardInfo* selectedCard);
  // The remote value "FirstCrossPromoRunday" (default 2).
  static int FirstCrossPromoRunday();
  // Whether the rotating candidate is shown now.
  static bool DoShowAd(DebugMode mode = DebugMode::None);

  std::string_view TypeName() const override { return "AdControl"; }
};

}  // namespace app
