/*
 * Checks the text side of the toolkit: labels that follow the language, typing into an input
 * field, and the reading of atlas descriptions. Components are driven by messages such as
 * OnLocalize and OnClick, and by input that is queued in ui.Input() and handled in the next Step.
 * The localisation provider is shared by all labels, so a test that needs one sets it before its
 * components start.
 */
#include <gtest/gtest.h>

#include "ToolkitWorld.h"
#include "engine/Log.h"
#include "toolkit/Atlas.h"
#include "toolkit/InputField.h"
#include "toolkit/Label.h"
#include "toolkit/LocalizeLabel.h"
#include "toolkit/Localization.h"

using namespace toolkit_tests;

namespace {

class TextEntryTest : public ::testing::Test {
 protected:
  // The provider outlives the test that set it, and one below refers to a local string; removing
  // it here keeps later tests from calling it.
  ~TextEntryTest() override { toolkit::Localization::SetProvider(nullptr); }
  ToolkitWorld ui;
};

}  // namespace

TEST_F(TextEntryTest, ALocalizedLabelShowsItsKeysTextAndFollowsOnLocalizeAlsoWhileHidden) {
  std::string language = "EN";
  toolkit::Localization::SetProvider([&](std::string_view key) { return language + ":" + std::string(key); });
  engine::SceneObject* o = ui.world.Create("HELLO", ui.root);
  auto* label = o->AddComponent<toolkit::Label>();
  o->AddComponent<toolkit::LocalizeLabel>();  // no key: the object's name
  ui.Step();
  EXPECT_EQ(label->Text(), "EN:HELLO");
  // The provider holds the string by reference, so its answers change at once, but the label asks
  // again only when OnLocalize reaches it.
  language = "PL";
  ui.root->BroadcastMessage("OnLocalize");
  EXPECT_EQ(label->Text(), "PL:HELLO");

  o->SetActive(false);  // a hidden label hears nothing of a change of language
  language = "BE";
  ui.root->BroadcastMessage("OnLocalize");
  // No step follows, so becoming active must itself fetch the text again.
  o->SetActive(true);
  EXPECT_EQ(label->Text(), "BE:HELLO");
}

TEST_F(TextEntryTest, WithoutAProviderAKeyReadsAsItself) { EXPECT_EQ(toolkit::Localization::Get("KEY"), "KEY"); }

TEST_F(TextEntryTest, AnInputFieldTakesTypedTextWhileSelected) {
  engine::SceneObject* o = ui.world.Create("Field", ui.root);
  auto* label = ui.world.Create("Text", o)->AddComponent<toolkit::Label>();
  auto* field = o->AddComponent<toolkit::InputField>();
  field->defaultText = "name";
  field->maxChars = 4;
  std::string submitted;
  field->onSubmit = [&](const std::string& v) { submitted = v; };
  ui.Step();
  EXPECT_EQ(label->Text(), "name");
  ui.Input().Text("ab");  // not selected: ignored
  ui.Step();
  EXPECT_EQ(field->Value(), "");

  o->SendMessage("OnClick");
  // The limit counts characters, not bytes: the four kept take six bytes in UTF-8. Backspace
  // likewise removes the whole two-byte "ń".
  ui.Input().Text("jaźń!");  // five characters, the limit is four
  ui.Step();
  EXPECT_EQ(field->Value(), "jaźń");
  ui.Input().KeyDown(engine::KeyCode::Backspace);
  ui.Step();
  EXPECT_EQ(field->Value(), "jaź");
  ui.Input().KeyDown(engine::KeyCode::Return);
  ui.Step();
  EXPECT_EQ(submitted, "jaź");
  EXPECT_FALSE(field->IsSelected());
  EXPECT_EQ(label->Text(), "jaź");
}

TEST_F(TextEntryTest, ALocalizedLabelOfAnInputFieldSetsItsPlaceholder) {
  toolkit::Localization::SetProvider([](std::string_view) { return std::string("Imię"); });
  engine::SceneObject* o = ui.world.Create("Field", ui.root);
  engine::SceneObject* text = ui.world.Create("Text", o);
  text->AddComponent<toolkit::Label>();
  text->AddComponent<toolkit::LocalizeLabel>()->key = "NAME";
  auto* field = o->AddComponent<toolkit::InputField>();
  // The field is given no label and finds the one below it. The localised text goes to
  // defaultText, so it is never taken for a typed value.
  ui.Step(2);
  EXPECT_EQ(field->defaultText, "Imię");
  EXPECT_EQ(field->label->Text(), "Imię");
}

TEST(AtlasTest, TheDescriptionGivesSpritesWithBordersFromTheTopLeft) {
  std::vector<toolkit::AtlasSprite> sprites;
  std::string texture;
  ASSERT_TRUE(toolkit::Atlas::ParseSprites(
      R"({"texture": "UI", "sprites": [{"name": "tile", "x": 4, "y": 8, "w": 128, "h": 64, "border": [28, 10, 28, 12]},
                                       {"name": "empty", "x": 0, "y": 0, "w": 0, "h": 0}]})",
      sprites, &texture));
  EXPECT_EQ(texture, "UI");
  ASSERT_EQ(sprites.size(), 1u);  // a sprite without pixels is left out
  EXPECT_EQ(sprites[0].rectPx, (engine::RectInt{4, 8, 128, 64}));
  // In the border list the second number is the bottom and the fourth the top.
  EXPECT_EQ(sprites[0].borderBottom, 10);
  EXPECT_EQ(sprites[0].borderTop, 12);
  EXPECT_FALSE(toolkit::Atlas::ParseSprites("not json", sprites));
}

TEST(AtlasTest, AMissingAtlasLoadsAsNothingWithAnErrorLine) {
  ToolkitWorld ui;
  // Has to exist before Load, or the error line would be missed.
  engine::LogCapture log;
  EXPECT_EQ(toolkit::Atlas::Load("Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains("Atlases/Nowhere"));
}
