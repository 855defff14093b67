/*
 * Keeps the records of the product family in one process-wide registry and answers from it: names,
 * store links, installed state, launching and cross-promotion. The registry is built on first use:
 * Instance loads the "products" resource, LoadConfiguration checks the whole text, and Build makes
 * the records and the cross-promotion list. Queries combine that registry with gCurrentId, the
 * product this build runs as. Installed checks and launches go through the InstalledApps object
 * behind Installed. A new load or a rebuild replaces the records, so pointers and references taken
 * before it must not be kept.
 */
#include "app/ads/AppInfo.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "app/ads/DesktopInstalledApps.h"
#include "app/localization/MyLang.h"
#include "app/settings/DaysFromInstall.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace app {
namespace {

using ID = AppInfo::ID;

constexpr ID BUILD_PRODUCT = AppInfo::ParseId(TAVIMO_PRODUCT_NAME).value_or(ID::NOT_DEFINED);
static_assert(BUILD_PRODUCT != ID::NOT_DEFINED, "TAVIMO_PRODUCT must name a product (an AppInfo::ID name)");

// Edition rules of the family (not configuration): edition, full edition, Play Pass product.
struct ProductRule {
  bool full;
  ID fullVersion;
  bool playPass;
};
constexpr ID NONE = ID::NOT_DEFINED;
// Indexed by ID value, so the entries must follow the enum's order. Entry 3 (Solvey), for example,
// is not full and names Brennic, entry 2, as its full edition. NOT_DEFINED (24) has no entry, so
// the lookups by ID test for it before indexing.
constexpr std::array<ProductRule, AppInfo::ID_COUNT - 1> RULES{{
    {false, ID::TavimoEx, false},   {true, NONE, true},  {true, NONE, true},  {false, ID::Brennic, false},
    {true, NONE, true},             {false, ID::Dellora, false},              {true, NONE, false},
    {false, ID::MurethFull, false}, {true, NONE, false}, {false, NONE, false}, {false, ID::FandrowFull, false},
    {true, NONE, false},            {false, ID::GorlemFull, false},           {true, NONE, true},
    {false, NONE, false},           {false, ID::JubrinFull, false},           {true, NONE, false},
    {false, NONE, true},            {false, NONE, false}, {false, NONE, false}, {false, NONE, false},
    {false, NONE, false},           {false, NONE, false}, {false, NONE, false},
}};

// Full editions are created before the free products that link to them.
constexpr std::array<int, AppInfo::ID_COUNT - 1> CREATION_ORDER{16, 15, 13, 12, 11, 10, 8, 7, 9, 1, 6, 0,
                                                                2,  3,  4,  5,  14, 17, 18, 19, 20, 21, 22, 23};

// The whole utm list is the value of one referrer parameter, so its inner '&' and '=' are written
// as %26 and %3D; a plain '&' would end the value early.
constexpr std::string_view REFERRER_SOURCE = "&referrer=utm_source%3Dquandrel-app";

bool IsUrl(std::string_view text) { return text.starts_with("https://") || text.starts_with("http://"); }

// A reverse-domain package name of three parts: letters, digits and '_' only.
bool IsBundleId(std::string_view text) {
  const auto parts = engine::Split(text, '.');
  if (parts.size() != 3) return false;
  for (const auto& part : parts) {
    if (part.empty() || !std::isalpha(static_cast<unsigned char>(part[0]))) return false;
    for (const char c : part)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

}  // namespace

// Per-product values and the family's addresses, as read from the configuration.
struct AppInfo::Configuration {
  struct Product {
    std::map<std::string, std::string, std::less<>> values;
    std::string Value(std::string_view key, std::string_view placeholder = "") const {
      auto it = values.find(key);
      return it == values.end() ? std::string(placeholder) : it->second;
    }
  };
  std::string makerWebsite;
  std::string storeWebAddress;
  std::string developerId;
  std::string supportEmail;
  std::array<Product, ID_COUNT - 1> products;
};

struct AppInfo::Registry {
  Configuration config;
  // Indexed by ID value, with one slot more than there are products: the NOT_DEFINED slot stays
  // null.
  std::array<std::unique_ptr<AppInfo>, ID_COUNT> appInfoArray;
  AppInfo* currentAppInfo = nullptr;
  std::vector<ID> crossPromoIdsList;
};

namespace {
std::optional<AppInfo::Registry> gRegistry;  // process-wide service state (ResetForTests)
ID gCurrentId = BUILD_PRODUCT;
std::shared_ptr<InstalledApps> gInstalledApps;

// Creates the desktop implementation at first need, so an object set before that through
// SetInstalledApps is used instead, and setting null brings the default back.
InstalledApps& Installed() {
  if (!gInstalledApps) gInstalledApps = std::make_shared<DesktopInstalledApps>();
  return *gInstalledApps;
}
}  // namespace

// ---- configuration ----

engine::Result<void> AppInfo::LoadConfiguration(std::string_view text, std::string_view sourceName) {
  auto fail = [source = std::string(sourceName)](std::string what) { return engine::Error{source, 0, std::move(what)}; };
  const auto root = engine::Json::Parse(text, engine::Json::Mode::Strict);
  if (!root) return fail(root.error().message);
  if (!root->IsObject()) return fail("the top level must be an object");

  // The text is read into this local value and checked completely before gRegistry is touched,
  // which is what keeps the old registry intact on failure.
  Configuration config;
  const std::pair<std::string_view, std::string*> family[] = {{"makerWebsite", &config.makerWebsite},
                                                              {"storeWebAddress", &config.storeWebAddress},
                                                              {"developerId", &config.developerId},
                                                              {"supportEmail", &config.supportEmail}};
  for (const auto& [key, target] : family) {
    if (!(*root)[key].IsString() || (*root)[key].AsString().empty())
      return fail("\"" + std::string(key) + "\" must be a non-empty text");
    *target = (*root)[key].AsString();
  }
  if (!IsUrl(config.makerWebsite) || !IsUrl(config.storeWebAddress))
    return fail("\"makerWebsite\" and \"storeWebAddress\" must be http(s) addresses");
  const auto& products = (*root)["products"];
  if (!products.IsObject()) return fail("\"products\" must be an object");
  for (const auto& [name, entry] : products.AsObject()) {
    const auto id = ParseId(name);
    // ParseId also accepts the text "NOT_DEFINED", whose index 24 is one past the end of the
    // products array, so it is refused here.
    if (!id || *id == ID::NOT_DEFINED) return fail("unknown product " + name);
    if (!entry.IsObject()) return fail("product " + name + " must be an object");
    auto& product = config.products[static_cast<size_t>(*id)];
    // Members are texts, or objects of texts (their keys joined with '.').
    for (const auto& [key, value] : entry.AsObject()) {
      if (value.IsString()) {
        product.values[key] = value.AsString();
        continue;
      }
      // Nesting stops at one level: {"a": {"b": "x"}} is stored under "a.b", and a further object
      // inside "a" is an error.
      if (!value.IsObject()) return fail("product " + name + ": \"" + key + "\" must be a text or an object");
      for (const auto& [inner, innerValue] : value.AsObject()) {
        if (!innerValue.IsString())
          return fail("product " + name + ": \"" + key + "." + inner + "\" must be a text");
        product.values[key + "." + inner] = innerValue.AsString();
      }
    }
  }
  // Walks the products by ID and not by what the text held, so a product left out entirely is
  // found too.
  for (int i = 0; i < ID_COUNT - 1; ++i) {
    const std::string name(IdName(static_cast<ID>(i)));
    const auto& product = config.products[static_cast<size_t>(i)];
    if (product.values.empty()) return fail("product " + name + " is missing");
    for (const char* key : {"appName", "bundleId", "productCode"})
      if (product.Value(key).empty()) return fail("product " + name + ": \"" + key + "\" is missing");
    if (!IsBundleId(product.Value("bundleId")))
      return fail("product " + name + ": \"bundleId\" must be a package name of three parts");
  }

  // The registry must exist before Build runs, because Build calls CreateCrossPromoIdsList, which
  // would otherwise go through Instance and start another load. Emplacing also drops the former
  // records with their cached installed state.
  gRegistry.emplace();
  gRegistry->config = std::move(config);
  Build(*gRegistry);
  return {};
}

engine::Result<void> AppInfo::LoadConfigurationFromResources() {
  auto* engine = engine::Engine::CurrentOrNull();
  if (!engine) return engine::Error{"products", 0, "no resource tree"};
  const auto asset = engine->Resources().LoadText("products");
  if (!asset) return engine::Error{"products", 0, "not found in the resource tree"};
  const auto file = engine->Resources().Resolve("products", engine::ResourceStore::Kind::Text);
  return LoadConfiguration(asset->Text(), file ? file->filename().string() : "products");
}

const std::string& AppInfo::MakerWebsite() { return Instance().config.makerWebsite; }
const std::string& AppInfo::StoreWebAddress() { return Instance().config.storeWebAddress; }
const std::string& AppInfo::SupportEmail() { return Instance().config.supportEmail; }

// ---- registry ----

AppInfo::Registry& AppInfo::Instance() {
  // Also taken after a failed load: the registry built below then stays, and the resource is not
  // tried again by itself.
  if (gRegistry) return *gRegistry;
  if (const auto loaded = LoadConfigurationFromResources(); !loaded) {
    // Without configuration the catalogue still works, with empty identities.
    engine::Log::Error("AppInfo: " + loaded.error().ToString());
    // The records and the links between editions exist even so; only the configured texts are
    // blank, so a websiteLink is just "/?app=".
    gRegistry.emplace();
    Build(*gRegistry);
  }
  return *gRegistry;
}

// Makes the records anew from the configuration and RULES, then picks the current product and
// refills the cross-promotion list. The registry passed in must be the one in gRegistry, since
// CreateCrossPromoIdsList writes to that one.
void AppInfo::Build(Registry& registry) {
  for (auto& slot : registry.appInfoArray) slot.reset();
  const Configuration& config = registry.config;
  for (const int i : CREATION_ORDER) {
    auto record = std::make_unique<AppInfo>();
    record->websiteLink = config.makerWebsite;
    // Far enough in the past that the first isAppInstalled call asks the device: at 2 s after the
    // start, 2 - (-9999) is well over the 30 s limit.
    record->lastAppCheckTime = -9999;
    const auto& values = config.products[static_cast<size_t>(i)];
    record->id = static_cast<ID>(i);
    record->appName = values.Value("appName");
    record->_bundleId = values.Value("bundleId");
    const ID full = RULES[static_cast<size_t>(i)].fullVersion;
    // Copies a raw pointer out of the array, so the full edition's slot must be filled already.
    // Jubrin (15) finds JubrinFull because 16 comes first in CREATION_ORDER; the other way round
    // its link would be null.
    if (full != NONE) record->fullVersionAppInfo = registry.appInfoArray[static_cast<size_t>(full)].get();
    record->websiteLink += "/?app=" + values.Value("productCode");
    registry.appInfoArray[static_cast<size_t>(i)] = std::move(record);
  }
  registry.currentAppInfo = registry.appInfoArray[static_cast<size_t>(gCurrentId)].get();
  CreateCrossPromoIdsList();
  if (auto* engine = engine::Engine::CurrentOrNull(); engine && !config.storeWebAddress.empty())
    engine->GetDeviceSettings().storeWebDetailsUrl = config.storeWebAddress + "/store/apps/details?id=";
}

AppInfo* AppInfo::Get(ID id) {
  if (id == ID::NOT_DEFINED || static_cast<int>(id) < 0 || static_cast<int>(id) >= ID_COUNT) return nullptr;
  return Instance().appInfoArray[static_cast<size_t>(id)].get();
}

AppInfo& AppInfo::CurrentAppInfo() { return *Instance().currentAppInfo; }
AppInfo::ID AppInfo::Id() { return gCurrentId; }
const std::string& AppInfo::BundleId() { return CurrentAppInfo().bundleId(); }
bool AppInfo::IsFullVersion() { return IsFullVersion(Id()); }

bool AppInfo::IsFullVersion(ID id) {
  return id != ID::NOT_DEFINED && RULES[static_cast<size_t>(id)].full;
}

bool AppInfo::isFullVersion() const { return IsFullVersion(id); }

// The part of the package name after its last dot, used in links and translation keys. substr
// keeps that dot and the loops trim it: "com.maker.fandrow" gives ".fandrow", then "fandrow". A
// name without a dot, such as the blank one of an unconfigured product, gives an empty text.
std::string AppInfo::appNameExt() const {
  if (id == ID::TavimoEx) return "Tavimo-Full";
  const size_t dot = _bundleId.rfind('.');
  std::string_view ext = dot == std::string::npos ? std::string_view() : std::string_view(_bundleId).substr(dot);
  while (!ext.empty() && (ext.front() == ' ' || ext.front() == '.')) ext.remove_prefix(1);
  while (!ext.empty() && (ext.back() == ' ' || ext.back() == '.')) ext.remove_suffix(1);
  return std::string(ext);
}

std::string AppInfo::getLocalizedAppName() const { return MyLang::Get("APPNAME:" + appNameExt()); }

std::string AppInfo::AppNameExt() { return CurrentAppInfo().appNameExt(); }

std::string AppInfo::LongAppNameStr() {
  return std::string(Platform()) + "-" + AppNameExt() + "-" + MyLang::CurrentLanguageStr();
}

bool AppInfo::IsGooglePlayPassProduct(ID id) { return id != ID::NOT_DEFINED && RULES[static_cast<size_t>(id)].playPass; }

bool AppInfo::IsGooglePlayPassBuild() { return IsGooglePlayBuild && IsGooglePlayPassProduct(Id()); }

// ---- links ----

std::string AppInfo::GetAndroidMarketLinkNoUTM(std::string_view bundleId, bool isWebLink) {
  if (isWebLink) return StoreWebAddress() + "/store/apps/details?id=" + std::string(bundleId);
  return "market://details?id=" + std::string(bundleId);
}

std::string AppInfo::GetAndroidMarketLink(std::string_view bundleId, bool isWebLink, std::string_view content_LinkName,
                                          std::string_view keyword) {
  if (isWebLink) return GetAndroidMarketLinkNoUTM(bundleId, true);
  return "market://details?id=" + std::string(bundleId) + GetGooglePlayParamString(content_LinkName, keyword);
}

// Medium and campaign name the running product, not the one linked to. Content and keyword are
// inserted as given, without encoding. With both empty, "fandrow" running and GetDaysStr giving
// "5", the utm_source part is followed by
// "%26utm_medium%3Dfandrow%26utm_campaign%3Dfandrow%26utm_term%3D5".
std::string AppInfo::GetGooglePlayParamString(std::string_view content_LinkName, std::string_view keyword) {
  const std::string nameExt = AppNameExt();
  std::string params(REFERRER_SOURCE);
  params += "%26utm_medium%3D" + nameExt;
  params += "%26utm_campaign%3D" + nameExt;
  if (!content_LinkName.empty()) params += "%26utm_content%3D" + std::string(content_LinkName);
  params += "%26utm_term%3D" + (keyword.empty() ? DaysFromInstall::GetDaysStr() : std::string(keyword));
  return params;
}

std::string AppInfo::GetAppDownloadURL(std::string_view content_LinkName, std::string_view keyword) const {
  return GetAndroidMarketLink(_bundleId, false, content_LinkName, keyword);
}

// Leads to the full edition when there is one, else to the product itself: Kirrun links to
// Dellora, and Dellora to itself.
std::string AppInfo::appPurchaseURL() const {
  const AppInfo& target = fullVersionAppInfo ? *fullVersionAppInfo : *this;
  return GetAndroidMarketLink(target._bundleId, false, "", "");
}

std::string AppInfo::appRateURL() const { return GetAndroidMarketLinkNoUTM(_bundleId, false); }

std::string AppInfo::AllAppsUrl() { return StoreWebAddress() + "/store/apps/developer?id=" + Instance().config.developerId; }

std::string AppInfo::GetHowToBuyInRussiaURL() { return MakerWebsite() + "/?act=buy-ru&app=" + AppNameExt(); }

// ---- installed products ----

namespace {
// Asks the device; a platform failure propagates to the caller.
bool QueryDevice(const AppInfo& app) {
  if (!Installed().IsInstalled(app.bundleId())) return false;
  engine::Log::Warning("App Installed! ->" + app.bundleId());
  return true;
}
}  // namespace

// Asks for this product first and then for its full edition, and stores the one answer for both.
// After a check at 100 s, a call at 130 s still gets the stored answer and one at 131 s asks
// again.
bool AppInfo::isAppInstalled() {
  const float now = engine::Time::RealtimeSinceStartup();
  if (now - lastAppCheckTime <= 30.0f) return appInstalled;
  // Stamped before the query, so the false stored after a platform failure also holds for 30 s and
  // a failing platform is not asked at each call.
  lastAppCheckTime = now;
  try {
    appInstalled = QueryDevice(*this);
    if (appInstalled) return true;
    if (!fullVersionAppInfo) return false;
    appInstalled = QueryDevice(*fullVersionAppInfo);
    return appInstalled;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Error: ") + e.what());
    appInstalled = false;
    return false;
  }
}

// isAppInstalled already covers the full edition, but from this record's cache. The second
// question goes to the full edition's own record, whose 30 s run separately, so it may know of a
// newer install.
bool AppInfo::IsAppInstalled(ID id) {
  AppInfo* app = Get(id);
  if (!app) return false;
  if (app->isAppInstalled()) return true;
  return app->fullVersionAppInfo && app->fullVersionAppInfo->isAppInstalled();
}

// Bypasses the cache both ways: it asks the device now and stores nothing. It checks the given
// product alone, without its full edition, and a platform failure counts as not installed.
bool AppInfo::IsAppInstalledForced(const AppInfo& app) {
  try {
    return QueryDevice(app);
  } catch (const std::exception&) {
    return false;
  }
}

// Makes its own installed check, so it can be called without one. An error returned by Launch and
// an exception from the platform both end as a logged false.
bool AppInfo::StartAppIfInstalled(const AppInfo& app) {
  const std::string& package = app.bundleId();
  engine::Log::Info("StartAppIfInstalled( " + package + " )");
  try {
    if (!Installed().IsInstalled(package)) {
      engine::Log::Info("App NOT Installed ->" + package + "  launchIntent == null");
      return false;
    }
    engine::Log::Info("App Installed, starting!");
    if (const auto launched = Installed().Launch(package); !launched) {
      engine::Log::Error("App NOT Installed ->" + package + "  Error: " + launched.error().message);
      return false;
    }
    engine::Log::Info("OK!");
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error("App NOT Installed ->" + package + "  Error: " + e.what());
    return false;
  }
}

// Uses the forced check so that the choice does not rest on an answer up to 30 s old. Once the
// full edition is found its result is final: a failed start does not fall back to this product.
bool AppInfo::StartAppIfInstalled() {
  if (fullVersionAppInfo && IsAppInstalledForced(*fullVersionAppInfo)) return StartAppIfInstalled(*fullVersionAppInfo);
  if (IsAppInstalledForced(*this)) return StartAppIfInstalled(*this);
  return false;
}

void AppInfo::SetInstalledApps(std::shared_ptr<InstalledApps> installedApps) { gInstalledApps = std::move(installedApps); }

// ---- cross-promotion ----

void AppInfo::AddCrossPromoId(std::vector<ID>& list, ID id) {
  // The id lists name whole groups, the running product included; it is dropped here so that it
  // does not promote itself.
  if (id == gCurrentId) return;
  if (std::find(list.begin(), list.end(), id) != list.end()) {
    engine::Log::Error("crossPromoIdsList.Contains(" + std::string(IdName(id)) + ") == true");
    return;
  }
  list.push_back(id);
}

// Refills the list for gCurrentId in the order the ids are written. TavimoFree (0) gets 1, 2, 4,
// then 5, 3, 10 and so on, while TavimoEx (1), a Play Pass product, gets just 2 and 4. Ids 6 and
// 14 belong to no group: they log the error and keep an empty list.
void AppInfo::CreateCrossPromoIdsList() {
  auto& list = (gRegistry ? *gRegistry : Instance()).crossPromoIdsList;
  list.clear();
  const int current = static_cast<int>(gCurrentId);
  auto add = [&list](std::initializer_list<int> ids) {
    for (const int productId : ids) AddCrossPromoId(list, static_cast<ID>(productId));
  };
  if (current >= 0 && current <= 5) {
    add({1, 2, 4});
    if (!IsGooglePlayPassBuild()) add({0, 5, 3, 10, 11, 12, 13, 15, 16, 17, 19, 20, 21, 22, 18, 23, 9, 7, 8});
  } else if (current >= 7 && current <= 9) {
    add({10, 11, 12, 15, 16, 17, 19, 20, 21, 22, 18, 23, 7, 8, 9});
  } else if ((current >= 10 && current <= 13) || current == 15 || current == 16 || (current >= 21 && current <= 23)) {
    add({10, 12, 15, 11, 13, 16, 17, 19, 20, 21, 22, 18, 23, 7, 8, 9, 0, 1});
  } else if (current >= 17 && current <= 20) {
    add({10, 12, 15, 17, 19, 20, 21, 9, 22, 7, 8, 18, 23, 0, 5, 3, 1, 2, 4, 11, 13, 16});
  } else {
    engine::Log::Error("CreateCrossPromoIdsList(), AppId " + std::string(IdName(gCurrentId)) + "not configured");
  }
}

const std::vector<AppInfo::ID>& AppInfo::CrossPromoIdsList() { return Instance().crossPromoIdsList; }

bool AppInfo::CheckCrossPromoAppId(ID id) {
  const auto& list = CrossPromoIdsList();
  if (id == gCurrentId || std::find(list.begin(), list.end(), id) != list.end()) return true;
  engine::Log::Error("CheckCrossPromoAppId(" + std::string(IdName(id)) + ") == false");
  return false;
}

// ---- tests ----

void AppInfo::ResetForTests() {
  gRegistry.reset();
  gCurrentId = BUILD_PRODUCT;
  gInstalledApps.reset();
}

void AppInfo::SetCurrentProductForTests(ID id) {
  // Must be set before Build, which reads it for currentAppInfo and the list. With no registry
  // yet, the first query builds one for the new id.
  gCurrentId = id;
  if (gRegistry) Build(*gRegistry);
}

}  // namespace app
