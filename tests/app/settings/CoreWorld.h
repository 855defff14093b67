#pragma once
// A test world for the app's core services: a headless engine over a temporary resource tree
// (the product configuration and localization data of the repo, or tables a test writes), with
// every process-wide service of the core reset before and after.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Device.h"
#include "support/TestWorld.h"

namespace core_test {

// The repository's root folder.
std::filesystem::path RepoRoot();
std::string ReadFile(const std::filesystem::path& path);

struct CoreWorldOptions {
  bool repoLocalization = true;  // copy assets/localization/Tavimo as the data asset
  bool repoProducts = true;      // copy assets/products.json as the "products" resource
  engine::SystemLanguage language = engine::SystemLanguage::English;
  engine::LocalDateTime date{2024, 3, 10, 12, 0, 0};
  std::filesystem::path dataDir;  // empty: preferences in memory
};

class CoreWorld {
 public:
  explicit CoreWorld(CoreWorldOptions options = {});
  ~CoreWorld();

  // Writes a file of the resource tree (created before the first service use).
  void WriteAsset(std::string_view relativePath, std::string_view text);
  engine::Engine& GetEngine() { return world->GetEngine(); }
  void SetDate(int year, int month, int day);

  testing_support::TempDir assets;
  std::optional<testing_support::TestWorld> world;
};

}  // namespace core_test
