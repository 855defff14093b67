/*
 * Builds the temporary world that the core tests run in. The constructor resets the services,
 * fills the asset tree, and only then starts the engine over it; language and date come last
 * because they live in the engine's device settings. The destructor's reset runs before the
 * members go, so the engine still exists at that moment.
 */
#include "app/settings/CoreWorld.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/launch/ProcessState.h"

namespace core_test {

std::filesystem::path RepoRoot() {
  // A set and non-empty variable wins and must name a folder two levels below the root.
  if (const char* data = std::getenv("TAVIMO_TEST_DATA"); data && *data)
    return std::filesystem::weakly_canonical(std::filesystem::path(data) / "../..");
  // tests/app/settings/CoreWorld.cpp
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

std::string ReadFile(const std::filesystem::path& path) {
  // A file that cannot be opened gives an empty string, not an error.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}


CoreWorld::CoreWorld(CoreWorldOptions options) {
  app::ResetProcessState();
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

CoreWorld::~CoreWorld() { app::ResetProcessState(); }

void CoreWorld::WriteAsset(std::string_view relativePath, std::string_view text) {
  const auto path = assets.Path() / relativePath;
  // An output stream creates no folders, so they must exist first.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

void CoreWorld::SetDate(int year, int month, int day) {
  world->GetEngine().GetDeviceSettings().fixedDate = engine::LocalDateTime{year, month, day, 12, 0, 0};
}

}  // namespace core_test
