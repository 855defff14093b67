// Load time of the whole localization data (every section and language) and of the image
// aspect table, and the cost of one localized text lookup.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ads/AppInfo.h"
#include "app/content/ImageAspects.h"
#include "app/localization/MyLang.h"
#include "app/localization/MyLocalization.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

namespace {

const std::filesystem::path REPO = std::filesystem::path(__FILE__).parent_path().parent_path();

// A resource tree with the repository's localization data and an aspect table of the size of
// the built content's.
class Tree {
 public:
  Tree() {
    const auto data = dir.Path() / "MyLocalizationData_Tavimo";
    std::filesystem::create_directories(data);
    for (const char* file : {"sheets.csv", "UI.csv", "Cards.csv"})
      std::filesystem::copy_file(REPO / "assets/localization/Tavimo" / file, data / file);
    std::ofstream aspects(dir.Path() / "jpg_aspects.txt");
    for (int i = 0; i < 400; ++i) aspects << "AnimalsHome/Images/card" << i << " = 1." << i % 10 << "333\n";
    testing_support::TestWorldOptions options;
    options.assetsDir = dir.Path();
    world.emplace(options);
    engine::Log::SetStderrEnabled(false);
  }
  testing_support::TempDir dir;
  std::optional<testing_support::TestWorld> world;
};

void BM_LoadLocalization(benchmark::State& state) {
  Tree tree;
  for (auto _ : state) {
    app::MyLocalization::ResetForTests();
    app::MyLocalization::Language();  // initialises the store: the whole asset is loaded
  }
  state.counters["tokens"] = app::MyLocalization::TokenCount("UI", app::LangCode::EN) +
                             app::MyLocalization::TokenCount("Cards", app::LangCode::EN);
}
BENCHMARK(BM_LoadLocalization)->Unit(benchmark::kMillisecond);

void BM_LoadImageAspects(benchmark::State& state) {
  Tree tree;
  for (auto _ : state) {
    app::ImageAspects::ResetForTests();
    benchmark::DoNotOptimize(app::ImageAspects::Count());
  }
}
BENCHMARK(BM_LoadImageAspects)->Unit(benchmark::kMicrosecond);

void BM_MyLangGet(benchmark::State& state) {
  Tree tree;
  app::MyLang::ResetForTests();
  app::MyLocalization::ResetForTests();
  benchmark::DoNotOptimize(app::MyLang::Get("SELECT_ALBUM"));
  for (auto _ : state) benchmark::DoNotOptimize(app::MyLang::Get("crocodile", app::LangSection::Cards));
  app::MyLang::ResetForTests();
  app::MyLocalization::ResetForTests();
}
BENCHMARK(BM_MyLangGet);

}  // namespace

BENCHMARK_MAIN();
