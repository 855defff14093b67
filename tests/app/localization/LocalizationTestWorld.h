/*
 * Writes CSV tables into a temporary directory and starts a TestWorld that takes its assets from
 * there. The order matters: tables and reset come before the world, and on destruction the world
 * goes before the final reset, so that nothing still running in it can set up process state again.
 */
#pragma once
// A test world whose resource tree holds a small localization data asset (the UI section in
// English, Russian and German), with the app's services reset, for the localized components.
#include <fstream>
#include <memory>

#include "app/launch/ProcessState.h"
#include "../ui/UiTestSupport.h"
#include "support/TestWorld.h"

namespace app_localization_tests {

// The header names the languages and the first column holds the tokens. The spaces around " yes "
// are deliberate: the show/hide tests rely on them being ignored.
inline const char* const UI_TABLE =
    "Token,EN,RU,UK,DE,FR,ES,PL\n"
    "EN,English,English,English,English,English,English,English\n"
    "RU,Русский,Русский,Русский,Русский,Русский,Русский,Русский\n"
    "UK,Українська,Українська,Українська,Українська,Українська,Українська,Українська\n"
    "DE,Deutsch,Deutsch,Deutsch,Deutsch,Deutsch,Deutsch,Deutsch\n"
    "FR,Français,Français,Français,Français,Français,Français,Français\n"
    "ES,Español,Español,Español,Español,Español,Español,Español\n"
    "PL,Polski,Polski,Polski,Polski,Polski,Polski,Polski\n"
    "SELECT_ALBUM,Choose an album,Выбери альбом,Обери альбом,Wähle ein Album,Choisis un album,Elige un álbum,Wybierz album\n"
    "SHOW_GIFT, yes ,нет,ні,nein,non,no,nie\n"
    "flag_sprite,flag_en,flag_ru,flag_uk,flag_de,flag_fr,flag_es,flag_pl\n";

class LocalizationTestWorld {
 public:
  LocalizationTestWorld() {
    const auto folder = _assets.Path() / "MyLocalizationData_Tavimo";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // world can read it. Section UI leads to UI.csv.
    std::ofstream(folder / "sheets.csv") << "Name,SheetId\nUI,0\n";
    std::ofstream(folder / "UI.csv") << UI_TABLE;
    app::ResetProcessState();
    testing_support::TestWorldOptions options;
    options.assetsDir = _assets.Path();
    _world = std::make_unique<testing_support::TestWorld>(options);
  }
  ~LocalizationTestWorld() {
    _world.reset();
    app::ResetProcessState();
  }
  testing_support::TestWorld& World() { return *_world; }
  const std::filesystem::path& Assets() const { return _assets.Path(); }

 private:
  // Declared before _world, so the directory also outlives the world if the destructor's explicit
  // order changes.
  testing_support::TempDir _assets;
  std::unique_ptr<testing_support::TestWorld> _world;
};

}  // namespace app_localization_tests
