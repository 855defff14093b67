#pragma once
// Cross-promotion on the main screen. On the menu's row of tiles it adds, once it has started,
// an item for each installed sibling product and one for the rotating candidate among the
// siblings that are not installed (the candidate moves on by one at every build of the menu in
// the process), or the candidate's icon button, or one item for all advertised apps.
//
// It also holds the rules other screens share: whether the advertisement of a card set or of a
// product may be shown (stored marks of closed advertisements, keyed with the version code so
// that an update shows them again) and whether the rotating candidate is due (free edition,
// run-day threshold).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ads/AppInfo.h"
#include "app/content/CardSetInfo.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace toolkit {
class Label;
}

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

  // ---- set in the scene ----
  std::vector<AdInfo> adInfoList;  // filled by InitAdInfoList
  // The template of a promotion item: builds it under `parent` with the name given.
  std::function<engine::SceneObject*(engine::SceneObject* parent, const std::string& name)> adCardTemplate;
  engine::Handle<engine::SceneObject> FilmFillerRight;  // moved beside the last item created
  float fillerOffsetX = 0;  // the filler's x from the last item's
  engine::Handle<toolkit::Label> labelHint;
  AdShowMode adShowMode = AdShowMode::AdFilmSingleApp;
  bool showIfInstalled = true;
  DebugMode debugMode = DebugMode::None;

  static int adIndex;  // rotation over the candidates, for the process

  // The entries of the current product, edition and language.
  void InitAdInfoList();
  // Creates the items (or shows the icon button) for the entries.
  void InitAdCards();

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
  static void ResetForTests() { adIndex = 0; }

 protected:
  void Start() override;

 private:
  engine::SceneObject* DisplayAdCard(const AdInfo& adInfo, const std::string& objName);
  engine::SceneObject* DisplayAllAppCard(const std::string& objName);
  engine::SceneObject* Instantiate(const std::string& objName);
};

}  // namespace app
