#pragma once
// The product catalogue of the family: one record per product (store identity, edition, full
// edition, ad and analytics identities) and the facts of the running build (which product, which
// store flavour). On top of it: store links with their referrer parameters, the installed check
// of sibling products (cached 30 s of real time), launching them, product names for display and
// the cross-promotion list. Per-product values are configuration (the "products" text resource,
// JSON); the editions, links between editions and the lists are the catalogue's own rules.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace app {

class InstalledApps;

class AppInfo {
 public:
  enum class ID : std::int32_t {
    TavimoFree = 0, TavimoEx = 1, Brennic = 2, Solvey = 3, Dellora = 4, Kirrun = 5, TavimoExBetaTest = 6,
    MurethFree = 7, MurethFull = 8, Yoskel = 9, Fandrow = 10, FandrowFull = 11, Gorlem = 12, GorlemFull = 13,
    Hestary = 14, Jubrin = 15, JubrinFull = 16, Lorvick = 17, Nimsel = 18, Pobrant = 19, Rendiv = 20,
    Sarnow = 21, Ulvast = 22, Wembrick = 23, NOT_DEFINED = 24
  };
  static constexpr int ID_COUNT = 25;
  static constexpr std::array<std::string_view, ID_COUNT> ID_NAMES{
      "TavimoFree", "TavimoEx", "Brennic",    "Solvey",   "Dellora",    "Kirrun",  "TavimoExBetaTest",
      "MurethFree", "MurethFull", "Yoskel",   "Fandrow",  "FandrowFull", "Gorlem", "GorlemFull",
      "Hestary",    "Jubrin",   "JubrinFull", "Lorvick",  "Nimsel",     "Pobrant", "Rendiv",
      "Sarnow",     "Ulvast",   "Wembrick",   "NOT_DEFINED"};
  static constexpr std::string_view IdName(ID id) { return ID_NAMES[static_cast<int>(id)]; }
  static constexpr std::optional<ID> ParseId(std::string_view name) {
    for (int i = 0; i < ID_COUNT; ++i)
      if (ID_NAMES[i] == name) return static_cast<ID>(i);
    return std::nullopt;
  }

  // ---- the record ----
  ID id = ID::NOT_DEFINED;
  std::string appName;
  AppInfo* fullVersionAppInfo = nullptr;
  std::string websiteLink;
  float lastAppCheckTime = -9999;
  bool appInstalled = false;

  AppInfo() = default;
  AppInfo(const AppInfo&) = delete;
  AppInfo& operator=(const AppInfo&) = delete;

  const std::string& bundleId() const { return _bundleId; }
  bool isFullVersion() const;
  std::string appNameExt() const;
  std::string getLocalizedAppName() const;
  std::string GetAppDownloadURL(std::string_view content_LinkName, std::string_view keyword) const;
  std::string appDownloadURL() const { return GetAppDownloadURL("", ""); }
  std::string appPurchaseURL() const;
  std::string appRateURL() const;
  // Cached for 30 s of real time; a free product counts as installed when its full edition is.
  bool isAppInstalled();
  // Starts the full edition when installed, else this product when installed.
  bool StartAppIfInstalled();

  // ---- registry and current product ----
  static AppInfo* Get(ID id);  // null for NOT_DEFINED
  static AppInfo& CurrentAppInfo();
  static ID Id();
  static const std::string& BundleId();
  static bool IsFullVersion();
  static bool IsFullVersion(ID id);
  static std::string AppNameExt();
  static std::string LongAppNameStr();

  // ---- build flavour ----
  static constexpr bool IsAndroidBuild = true;
  static constexpr bool IsGooglePlayBuild = true;
  static std::string_view Platform() { return "Android"; }
  static bool IsGooglePlayPassBuild();
  static bool IsGooglePlayPassProduct(ID id);

  // ---- links ----
  static std::string GetAndroidMarketLinkNoUTM(std::string_view bundleId, bool isWebLink);
  static std::string GetAndroidMarketLink(std::string_view bundleId, bool isWebLink, std::string_view content_LinkName,
                                          std::string_view keyword);
  static std::string GetGooglePlayParamString(std::string_view content_LinkName, std::string_view keyword);
  static std::string AppPurchaseURL() { return CurrentAppInfo().appPurchaseURL(); }
  static std::string AppRateURL() { return CurrentAppInfo().appRateURL(); }
  static std::string AllAppsUrl();
  static std::string GetHowToBuyInRussiaURL();

  // ---- installed products ----
  static bool IsAppInstalled(ID id);
  static bool IsAppInstalledForced(const AppInfo& app);
  static bool StartAppIfInstalled(const AppInfo& app);
  // The desktop mechanism by default; tests put in a fake.
  static void SetInstalledApps(std::shared_ptr<InstalledApps> installedApps);

  // ---- cross-promotion ----
  static void CreateCrossPromoIdsList();
  static const std::vector<ID>& CrossPromoIdsList();
  static bool CheckCrossPromoAppId(ID id);

  // ---- configuration ----
  // Reads the product configuration (JSON) and rebuilds the registry from it. Fails (e.g.
  // "products.json: product Kirrun: \"bundleId\" is missing") when the text is malformed; the
  // registry then stays as it was.
  static engine::Result<void> LoadConfiguration(std::string_view text, std::string_view sourceName = "products.json");
  // The same for the text resource "products" of the resource tree.
  static engine::Result<void> LoadConfigurationFromResources();
  static const std::string& MakerWebsite();
  static const std::string& StoreWebAddress();
  static const std::string& SupportEmail();

  // ---- tests ----
  static void ResetForTests();
  // Rebuilds the registry as if this build were `id`.
  static void SetCurrentProductForTests(ID id);

  // The catalogue's state (defined in the source file).
  struct Configuration;
  struct Registry;

 private:
  static Registry& Instance();
  static void Build(Registry& registry);
  static void AddCrossPromoId(std::vector<ID>& list, ID id);

  std::string _bundleId;
};

}  // namespace app
