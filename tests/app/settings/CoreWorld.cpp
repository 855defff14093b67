#include "app/settings/CoreWorld.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/ads/AppInfo.h"
#include "app/content/ImageAspects.h"
#include "app/content/MyUtils.h"
#include "app/content/StudyCards.h"
#include "app/localization/MyLang.h"
#include "app/localization/MyLocalization.h"
#include "app/settings/AppSettings.h"
#include "app/settings/AppVersionHistory.h"
#include "app/settings/DaysFromInstall.h"
#include "app/settings/MyTime.h"
#include "app/settings/Params.h"

namespace core_test {

std::filesystem::path RepoRoot() {
  if (const char* data = std::getenv("TAVIMO_TEST_DATA"); data && *data)
    return std::filesystem::weakly_canonical(std::filesystem::path(data) / "../..");
  // tests/app/settings/CoreWorld.cpp
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void ResetCoreServices() {
  app::AppInfo::ResetForTests();
  app::MyLang::ResetForTests();
  app::MyLocalization::ResetForTests();
  app::AppSettings::ResetForTests();
  app::Params::ResetForTests();
  app::DaysFromInstall::ResetForTests();
  app::AppVersionHistory::ResetForTests();
  app::MyUtils::ResetForTests();
  app::ImageAspects::ResetForTests();
  app::StudyCards::ResetForTests();
  app::MyTime::ResetForTests();
}

CoreWorld::CoreWorld(CoreWorldOptions options) {
  ResetCoreServices();
  const auto root = RepoRoot();
  if (options.repoLocalization)
    for (const char* file : {"sheets.csv", "UI.csv", "Cards.csv"})
      WriteAsset(std::string("MyLocalizationData_Tavimo/") + file, ReadFile(root / "assets/localization/Tavimo" / file));
  if (options.repoProducts) WriteAsset("products.json", ReadFile(root / "assets/products.json"));
  testing_support::TestWorldOptions worldOptions;
  worldOptions.assetsDir = assets.Path();
  worldOptions.dataDir = options.dataDir;
  world.emplace(worldOptions);
  auto& device = world->GetEngine().GetDeviceSettings();
  device.language = options.language;
  device.fixedDate = options.date;
}

CoreWorld::~CoreWorld() { ResetCoreServices(); }

void CoreWorld::WriteAsset(std::string_view relativePath, std::string_view text) {
  const auto path = assets.Path() / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

void CoreWorld::SetDate(int year, int month, int day) {
  world->GetEngine().GetDeviceSettings().fixedDate = engine::LocalDateTime{year, month, day, 12, 0, 0};
}

}  // namespace core_test
