// tavimo-web-content TREE: the files of the content tree that the page's first visit downloads,
// one path (relative to TREE) a line. That is every file but the media of cards that the free
// product never shows: a picture, picture text, sound, name or question named after a card of
// any card table is kept only when the free product reaches it, in one of the seven languages,
// from one of its sets (the menu's, the product demos and the promotion set). Contact sheets, the
// credits file and the build's own records (dot files) are not for the page.
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include "app/ads/AppInfo.h"
#include "app/ads/InstalledApps.h"
#include "app/content/CardSetInfo.h"
#include "app/content/StudyCards.h"
#include "app/launch/ProcessState.h"
#include "app/localization/MyLang.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"

namespace fs = std::filesystem;
using Kind = engine::ResourceStore::Kind;

namespace {

// The sets a child of the free product can open.
constexpr const char* SETS[] = {"AnimalsHome", "AnimalsForest", "AnimalsWorld", "Birds",    "Insects",
                                "Underwater",  "zKirrun",       "zSolvey",      "zMureth", "zMoreApps"};

// In a browser no sibling app is installed.
class NoInstalledApps final : public app::InstalledApps {
 public:
  bool IsInstalled(std::string_view) override { return false; }
  engine::Result<void> Launch(std::string_view) override { return engine::Error{"", 0, "no apps in a browser"}; }
};

class Reached {
 public:
  Reached(const engine::ResourceStore& tree, fs::path root) : _tree(tree), _root(std::move(root)) {}
  void Add(const std::string& path, Kind kind) {
    if (auto file = _tree.Resolve(path, kind)) _files.insert(fs::relative(*file, _root).generic_string());
  }
  bool Has(const std::string& file) const { return _files.contains(file); }

 private:
  const engine::ResourceStore& _tree;
  fs::path _root;
  std::set<std::string> _files;
};

void AddCard(Reached& reached, const app::CardSetInfo& set, const app::StudyCardInfo& card) {
  const std::string lang = app::MyLang::CurrentLanguageStr();
  const std::string folder = card.demoCardInfo.isDemoCard ? card.demoCardInfo.demoResourcePath : set.resourcePath;
  const std::string& img = card.resNameImageSound();
  for (const std::string& picture : {folder + "/" + card.ImageResourceFolder() + "/Images/" + img, folder + "/Images/" + img}) {
    reached.Add(picture, Kind::Texture);
    reached.Add(picture, Kind::Text);
  }
  reached.Add(folder + "/Sounds/" + card.resName(), Kind::Audio);
  reached.Add(folder + "/" + lang + "/Names/" + img, Kind::Audio);
  reached.Add(folder + "/" + lang + "/Questions/" + card.resName(), Kind::Audio);
  reached.Add(folder + "/" + lang + "/Questions/uniQuestion", Kind::Audio);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tavimo-web-content TREE\n";
    return 2;
  }
  const fs::path root = fs::absolute(argv[1]);
  app::ResetProcessState();
  engine::EngineConfig config;
  config.assetsDir = root;
  engine::Engine engine(engine::Backend{}, config);
  if (const auto loaded = app::AppInfo::LoadConfigurationFromResources(); !loaded) {
    std::cerr << "tavimo-web-content: " << loaded.error().ToString() << "\n";
    return 1;
  }
  app::AppInfo::SetInstalledApps(std::make_shared<NoInstalledApps>());

  std::set<std::string> cardKeys;
  for (int t = 0; t < app::StudyCards::TABLE_COUNT; ++t)
    for (const auto& card : *app::StudyCards::Get(static_cast<app::StudyCards::TableId>(t))) {
      cardKeys.insert(card->resName());
      cardKeys.insert(card->resNameImageSound());
    }
  Reached reached(engine.Resources(), root);
  for (int i = 0; i < app::LANG_CODE_COUNT; ++i) {
    app::MyLang::SetLanguage(static_cast<app::LangCode>(i));
    for (const char* id : SETS) {
      const app::CardSetInfo set(id);
      AddCard(reached, set, set.mainCardInfo);
      for (const auto& card : set.Cards()) AddCard(reached, set, *card);
    }
  }

  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), root);
    const std::string top = relative.begin()->string();
    if (top == "contact-sheets" || relative == "CREDITS.md" || top.starts_with(".")) continue;
    const std::string kind = relative.parent_path().filename().string();
    const bool cardMedia = kind == "Images" || kind == "Sounds" || kind == "Names" || kind == "Questions";
    if (cardMedia && cardKeys.contains(relative.stem().string()) && !reached.Has(relative.generic_string())) continue;
    std::cout << relative.generic_string() << "\n";
  }
  app::ResetProcessState();
  return 0;
}
