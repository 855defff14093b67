// The exam's sounds and pictures in the built content tree (env TAVIMO_CONTENT): praise phrases
// in every language, the interface sounds, the star and balloon pictures, and an exam in every
// language for every set of the main menu that is not a promotion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/launch/ProcessState.h"
#include "app/ads/FakeInstalledApps.h"
#include "app/content/CardSetInfo.h"
#include "app/exam/Exam.h"
#include "app/localization/MyLang.h"
#include "app/settings/CoreWorld.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "support/TestWorld.h"
#include "engine/TextAsset.h"
#include "toolkit/Atlas.h"

using app::LangCode;
using app::MyLang;
using Kind = engine::ResourceStore::Kind;

namespace {

// Works on real files and not on written fixtures, so a failure usually means that a sound, atlas,
// picture or translation is absent from the built tree. Most checks are EXPECTs, so one run
// reports all the gaps it meets.
TEST(ExamContent, EveryLanguageHasItsPraiseAndEverySetItsExamWithTheRewardsArt) {
  const char* content = std::getenv("TAVIMO_CONTENT");
  // The null test comes first because a path cannot be built from a null pointer. A folder without
  // the localization data counts as no tree: that is a failure on CI and a skip elsewhere, and
  // both leave the test here.
  if (!content || !std::filesystem::exists(std::filesystem::path(content) / "MyLocalizationData_Tavimo")) {
    if (std::getenv("CI")) FAIL() << "the content tree is missing";
    GTEST_SKIP() << "no built content tree in TAVIMO_CONTENT";
  }
  app::ResetProcessState();
  testing_support::TestWorld world({.assetsDir = content});
  app::AppInfo::SetInstalledApps(std::make_shared<core_test::FakeInstalledApps>());
  engine::ResourceStore& resources = world.GetEngine().Resources();

  for (const char* sound : {"wrong", "star_filled", "star_empty", "pop", "reward_tune", "long_click"})
    EXPECT_TRUE(resources.Resolve(std::string("Common/Sounds/") + sound, Kind::Audio)) << sound;
  // A missing atlas is reported and gives an empty list, so the checks on its sprites fail too
  // instead of stopping the run. The texture and the sprite text share one resource name.
  const auto sprites = [&](const char* atlas) {
    std::vector<toolkit::AtlasSprite> found;
    EXPECT_TRUE(resources.Resolve(std::string("Atlases/") + atlas, Kind::Texture)) << atlas;
    if (auto text = resources.LoadText(std::string("Atlases/") + atlas)) toolkit::Atlas::ParseSprites(text->Text(), found);
    return found;
  };
  EXPECT_GE(sprites("Balloons").size(), 4u);
  const auto ui = sprites("UI");
  for (const char* sprite : {"star_filled", "star_empty", "tile_frame", "button_back"})
    EXPECT_TRUE(std::any_of(ui.begin(), ui.end(), [&](const toolkit::AtlasSprite& s) { return s.name == sprite; })) << sprite;

  for (int i = 0; i < app::LANG_CODE_COUNT; ++i) {
    MyLang::SetLanguage(static_cast<LangCode>(i));
    const std::string lang = MyLang::CurrentLanguageStr();
    const auto praise = resources.ResolveFolder("Common/" + lang + "/Exam/Right");
    // The folder has to be tested before is_empty, which throws for a path that does not exist.
    EXPECT_TRUE(praise && !std::filesystem::is_empty(*praise)) << "no praise in " << lang;
    for (const char* id : {"AnimalsHome", "AnimalsForest", "AnimalsWorld"}) {  // the others are promotion sets
      // Built inside the loop, after SetLanguage, because the availability of cards depends on the
      // current language.
      const app::CardSetInfo set(id);
      EXPECT_TRUE(app::Exam::IsExamAvailable(set)) << id << " in " << lang;
      const std::string mainCard = set.resourcePath + "/Images/" + set.mainCardInfo.resNameImageSound();
      EXPECT_TRUE(resources.Resolve(mainCard, Kind::Texture)) << mainCard;
    }
  }
  // The loop leaves the last language selected, which later tests in the same process should not
  // inherit.
  app::ResetProcessState();
}

}  // namespace
