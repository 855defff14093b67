/*
 * Checks components that hide their object by the season or the language. Each round sets the date
 * or language first, then creates the object and steps the world once, after which the object's
 * active state is the result. The season tests need only a plain TestWorld; the language tests use
 * the localization world, which also resets the chosen language afterwards.
 */
#include <gtest/gtest.h>

#include "LocalizationTestWorld.h"
#include "app/localization/HideIfNotChristmas.h"
#include "app/localization/HideIfNotHalloween.h"
#include "app/localization/HideIfNotRusUkr.h"
#include "app/localization/MyLang.h"
#include "app/localization/ShowIfRussianGP.h"
#include "canvas/LayoutGroup.h"
#include "support/NamedCase.h"

using app::LangCode;
using app::MyLang;

namespace {

using testing_support::PrintTo;

struct SeasonCase {
  const char* name;
  int month;
  bool christmas;
  bool halloween;
};

class SeasonTest : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(SeasonTest, SeasonalObjectsStayOnlyInTheirMonths) {
  testing_support::TestWorld world;
  // A fixed date keeps the result independent of the day the tests run. It is set before the
  // components exist, and the 15th stays clear of the month's edges.
  world.GetEngine().GetDeviceSettings().fixedDate = engine::LocalDateTime{2026, GetParam().month, 15};
  auto* tree = world.Create("Tree");
  tree->AddComponent<app::HideIfNotChristmas>();
  auto* pumpkin = world.Create("Pumpkin");
  pumpkin->AddComponent<app::HideIfNotHalloween>();
  world.Step();
  EXPECT_EQ(tree->ActiveSelf(), GetParam().christmas);
  EXPECT_EQ(pumpkin->ActiveSelf(), GetParam().halloween);
}

// The Christmas season spans the turn of the year, so both December and January are tested, with
// November and February as the months just outside. November also closes the Halloween month,
// October.
INSTANTIATE_TEST_SUITE_P(Months, SeasonTest,
                         ::testing::Values(SeasonCase{"December", 12, true, false}, SeasonCase{"January", 1, true, false},
                                           SeasonCase{"February", 2, false, false}, SeasonCase{"October", 10, false, true},
                                           SeasonCase{"November", 11, false, false}),
                         testing_support::CaseName());

class LanguageShowHideTest : public ::testing::Test {
 protected:
  app_localization_tests::LocalizationTestWorld fixture;
};

TEST_F(LanguageShowHideTest, RussianOrUkrainianObjectsStayOnlyInThoseLanguages) {
  const std::pair<LangCode, bool> cases[] = {{LangCode::RU, true}, {LangCode::UK, true}, {LangCode::PL, false}};
  for (const auto& [language, kept] : cases) {
    MyLang::SetLanguage(language);
    // A new object in every round, created after the language is set, so the result does not
    // depend on an existing object following a change.
    auto* object = fixture.World().Create("Link");
    object->AddComponent<app::HideIfNotRusUkr>();
    fixture.World().Step();
    EXPECT_EQ(object->ActiveSelf(), kept) << app::LangCodeName(language);
  }
}

TEST_F(LanguageShowHideTest, ShowIfRussianGPSetsTheLayoutPaddingByItsVisibility) {
  // One layout serves both rounds, while each round adds its own child to it.
  auto* layout = fixture.World().Create("Column")->AddComponent<canvas::LayoutGroup>();
  for (LangCode language : {LangCode::RU, LangCode::EN}) {
    MyLang::SetLanguage(language);
    auto* object = fixture.World().Create("HowToBuy", &layout->Owner());
    // Must be linked before the step, in which the component sets the padding along with its
    // visibility.
    object->AddComponent<app::ShowIfRussianGP>()->layoutGroup = layout;
    fixture.World().Step();
    EXPECT_EQ(object->ActiveSelf(), language == LangCode::RU);
    // The bottom padding is 30 with the object shown and 40 with it hidden. As Russian runs first,
    // the English round must change the 30 left behind to 40.
    EXPECT_EQ(layout->padding.bottom, language == LangCode::RU ? 30 : 40);
  }
}

}  // namespace
