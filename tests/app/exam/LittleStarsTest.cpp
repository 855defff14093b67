/*
 * Checks how a row of three star widgets shows the result stored for a card set in the current
 * language. The fixture builds a menu tile with the row beneath it and keeps the widgets from left
 * to right. A result written before the row is built appears at once; one written later needs a
 * language change or the row's refresh flag. The store's key joins the card set and the language,
 * so each language has its own result.
 */
#include "app/exam/LittleStars.h"

#include <gtest/gtest.h>

#include "../localization/LocalizationTestWorld.h"
#include "app/localization/MyLang.h"
#include "app/navigation/MainMenuItem.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/Texture.h"
#include "toolkit/TextureWidget.h"

using app::LangCode;
using app::LittleStars;
using app::MyLang;

namespace {

// An opaque white picture: four bytes a pixel, all 255. The tests tell textures apart by pointer
// and size, not by content.
std::shared_ptr<engine::Texture> MakeTexture(int width, int height) {
  engine::Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(static_cast<size_t>(width * height * 4), 255);
  return engine::Texture::FromImage(image);
}

class LittleStarsTest : public ::testing::Test {
 protected:
  testing_support::TestWorld& World() { return fixture.World(); }

  // Call it once in a test: a second call would append three more widgets, and indexes 0 to 2
  // would still mean the first row.
  LittleStars* MakeRow(bool showZeroStars = false) {
    // The scope stays open until the method returns, while the row's fields are still being filled
    // in. Tests read the row's state straight afterwards, without a step.
    engine::Engine::BuildScope scope(World().GetEngine());
    auto* tile = World().Create("AnimalsHome");
    tile->AddComponent<app::MainMenuItem>()->cardSetId = "AnimalsHome";
    auto* row = World().Create("Stars", tile);
    for (int i = 0; i < 3; ++i) widgets.push_back(World().Create("Star", row)->AddComponent<toolkit::TextureWidget>());
    auto* stars = row->AddComponent<LittleStars>();
    // The row is given no card set of its own; it takes the id from this menu item.
    stars->mainMenuItem = tile->GetComponent<app::MainMenuItem>();
    stars->imageStarFilled = filled;
    stars->imageStarEmpty = empty;
    stars->showZeroStars = showZeroStars;
    return stars;
  }

  app_localization_tests::LocalizationTestWorld fixture;
  // The two textures differ in width so that a stretched star would show up in the scale check.
  std::shared_ptr<engine::Texture> filled = MakeTexture(110, 100);
  std::shared_ptr<engine::Texture> empty = MakeTexture(100, 100);
  std::vector<toolkit::TextureWidget*> widgets;
};

TEST_F(LittleStarsTest, AStoredResultShowsFilledAndEmptyStarsInARow) {
  World().GetEngine().Prefs().SetInt("stars:AnimalsHome-EN", 2);
  auto* stars = MakeRow();
  EXPECT_EQ(stars->cardSetId, "AnimalsHome");
  EXPECT_EQ(stars->starCount, 2);
  // The stars stand 65 apart, centred on the row's middle.
  const float xs[] = {-65, 0, 65};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(widgets[k]->GetTransform().LocalPosition(), engine::Vector3(xs[k], -100, 0));
    EXPECT_TRUE(widgets[k]->Enabled());
  }
  EXPECT_EQ(widgets[0]->GetTexture(), filled);
  EXPECT_EQ(widgets[1]->GetTexture(), filled);
  EXPECT_EQ(widgets[2]->GetTexture(), empty);
  // Both sides are scaled by 0.55: 110 x 100 becomes 60.5 x 55.
  EXPECT_EQ(widgets[0]->GetTransform().LocalScale(), engine::Vector3(60.5f, 55, 1));  // keeps the aspect
}

TEST_F(LittleStarsTest, TheRowVanishesInALanguageWithoutAResultAndComesBack) {
  World().GetEngine().Prefs().SetInt("stars:AnimalsHome-EN", 3);
  auto* stars = MakeRow();
  MyLang::SetLanguage(LangCode::DE);
  // -1 means that this language has no result, which differs from a result of zero stars.
  EXPECT_EQ(stars->starCount, -1);
  for (auto* widget : widgets) {
    EXPECT_FALSE(widget->Enabled());
    EXPECT_EQ(widget->GetTexture(), nullptr);
  }
  MyLang::SetLanguage(LangCode::EN);
  EXPECT_EQ(stars->starCount, 3);
  EXPECT_TRUE(widgets[2]->Enabled());
  EXPECT_EQ(widgets[2]->GetTexture(), filled);
}

TEST_F(LittleStarsTest, ShowZeroStarsShowsThreeEmptyStarsWithoutAResult) {
  auto* stars = MakeRow(true);
  // Nothing is stored here either, but with the option on the count becomes 0 instead of -1.
  EXPECT_EQ(stars->starCount, 0);
  for (auto* widget : widgets) {
    EXPECT_TRUE(widget->Enabled());
    EXPECT_EQ(widget->GetTexture(), empty);
  }
}

TEST_F(LittleStarsTest, UpdateNowRefreshesFromTheStoreAtTheNextFrame) {
  auto* stars = MakeRow();
  World().GetEngine().Prefs().SetInt("stars:AnimalsHome-EN", 1);
  // This frame shows that the row does not watch the store: the new value stays unseen until the
  // flag is set.
  World().Step();
  EXPECT_EQ(stars->starCount, -1);
  stars->updateNow = true;
  World().Step();
  EXPECT_EQ(stars->starCount, 1);
  // The row clears the flag itself, so each refresh has to be asked for.
  EXPECT_FALSE(stars->updateNow);
}

}  // namespace
