/*
 * Checks the components that put localized values on scene objects: texts, labels, sprites,
 * textures and visibility. Objects whose fields need setting are built inside a BuildScope, so a
 * key assigned after AddComponent is known when the component starts, and results are read once
 * the scope closes. Later changes arrive through MyLang's language event without a step. The
 * expected words come from UI_TABLE, with English as the starting language.
 */
#include <gtest/gtest.h>

#include "LocalizationTestWorld.h"
#include "app/localization/LocalizeShowHideObj.h"
#include "app/localization/LocalizeText.h"
#include "app/localization/MyLang.h"
#include "app/localization/MyLocalizedUITexture.h"
#include "app/localization/MyLocalizedUIWidget.h"
#include "canvas/CanvasText.h"
#include "engine/Log.h"
#include "toolkit/InputField.h"
#include "toolkit/Label.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"

using app::LangCode;
using app::MyLang;

namespace {

class LocalizedComponentsTest : public ::testing::Test {
 protected:
  testing_support::TestWorld& World() { return fixture.World(); }

  // A canvas text with a LocalizeText, built as a scene builds it.
  canvas::CanvasText* MakeText(std::string name, std::string key, engine::SceneObject* parent = nullptr) {
    // Has to stay open until key is set. A component that started with an empty key would use the
    // object's name as its token.
    engine::Engine::BuildScope scope(World().GetEngine());
    auto* object = World().Create(std::move(name), parent);
    auto* text = object->AddComponent<canvas::CanvasText>();
    object->AddComponent<app::LocalizeText>()->key = std::move(key);
    return text;
  }
  // Returns the object instead of the component, because the result to check is the object's own
  // active state.
  engine::SceneObject* MakeShowHide(std::string name, std::string key) {
    engine::Engine::BuildScope scope(World().GetEngine());
    auto* object = World().Create(std::move(name));
    object->AddComponent<app::LocalizeShowHideObj>()->key = std::move(key);
    return object;
  }

  app_localization_tests::LocalizationTestWorld fixture;
};

TEST_F(LocalizedComponentsTest, AnEmptyKeyTakesTheObjectsName) {
  auto* text = MakeText("SELECT_ALBUM", "");
  EXPECT_EQ(text->text, "Choose an album");
}

TEST_F(LocalizedComponentsTest, TextsFollowALanguageChangeAndLogIt) {
  auto* text = MakeText("Hint", "SELECT_ALBUM");
  // Begins after the text was built, so the line must come from the language change.
  engine::LogCapture log;
  MyLang::SetLanguage(LangCode::RU);
  EXPECT_EQ(text->text, "Выбери альбом");
  EXPECT_TRUE(log.HasLine("Localization Changed: RU"));
}

TEST_F(LocalizedComponentsTest, AnInactiveObjectAppliesTheNewLanguageWhenItBecomesActive) {
  auto* parent = World().Create("Panel");
  parent->SetActive(false);
  auto* text = MakeText("Hint", "SELECT_ALBUM", parent);
  MyLang::SetLanguage(LangCode::DE);
  // Under an inactive parent the component has applied nothing yet, neither English at creation
  // nor German now. Activating the parent must bring the language current at that moment.
  EXPECT_EQ(text->text, "");
  parent->SetActive(true);
  EXPECT_EQ(text->text, "Wähle ein Album");
}

TEST_F(LocalizedComponentsTest, AShowHideObjectShowsOnAYesWithSpacesAndCaseAndHidesOnAnyOtherWord) {
  auto* gift = MakeShowHide("Gift", "SHOW_GIFT");
  EXPECT_TRUE(gift->ActiveSelf());
  MyLang::SetLanguage(LangCode::DE);
  EXPECT_FALSE(gift->ActiveSelf());
  // The object is inactive by now and must still hear this change, so the component cannot stop
  // listening when its object is hidden, or it would never come back.
  MyLang::SetLanguage(LangCode::EN);
  EXPECT_TRUE(gift->ActiveSelf());
}

TEST_F(LocalizedComponentsTest, AShowHideObjectWithAMissingKeyIsHidden) {
  // With no key the name serves as the token, and a missing token yields "#NO_SUCH_KEY#", which is
  // not a yes.
  EXPECT_FALSE(MakeShowHide("NO_SUCH_KEY", "")->ActiveSelf());
}

TEST_F(LocalizedComponentsTest, AWidgetLabelGetsTheTextOrTheInputFieldsPlaceholder) {
  toolkit::Label* label;
  toolkit::InputField* field;
  {
    engine::Engine::BuildScope scope(World().GetEngine());
    auto* plain = World().Create("SELECT_ALBUM");
    label = plain->AddComponent<toolkit::Label>();
    plain->AddComponent<app::MyLocalizedUIWidget>();
    auto* fieldObject = World().Create("Field");
    field = fieldObject->AddComponent<toolkit::InputField>();
    auto* fieldLabelObject = World().Create("Text", fieldObject);
    // This link decides the outcome: a label that belongs to an input field passes its text to the
    // field as the placeholder, while the plain label above shows the text itself.
    field->label = fieldLabelObject->AddComponent<toolkit::Label>();
    fieldLabelObject->AddComponent<app::MyLocalizedUIWidget>()->key = "SELECT_ALBUM";
  }
  EXPECT_EQ(label->Text(), "Choose an album");
  EXPECT_EQ(field->defaultText, "Choose an album");
  // The label stays empty, so the placeholder is not mistaken for typed text.
  EXPECT_EQ(field->label->Text(), "");
}

TEST_F(LocalizedComponentsTest, AWidgetSpriteTakesTheLocalizedSpriteName) {
  engine::SceneObject* object;
  {
    engine::Engine::BuildScope scope(World().GetEngine());
    object = World().Create("Flag");
    object->AddComponent<toolkit::SpriteWidget>();
    // The same component serves labels and sprites. Next to a SpriteWidget the looked-up text is
    // used as a sprite name, flag_en in English and flag_ru in Russian.
    object->AddComponent<app::MyLocalizedUIWidget>()->key = "flag_sprite";
  }
  auto* sprite = object->GetComponent<toolkit::SpriteWidget>();
  EXPECT_EQ(sprite->SpriteName(), "flag_en");
  MyLang::SetLanguage(LangCode::RU);
  EXPECT_EQ(sprite->SpriteName(), "flag_ru");
}

TEST_F(LocalizedComponentsTest, AMissingLocalizedTextureIsLoggedAndLeavesTheWidget) {
  // Must precede the scope, as the texture is looked for when the scope closes.
  engine::LogCapture log;
  toolkit::TextureWidget* widget;
  {
    engine::Engine::BuildScope scope(World().GetEngine());
    auto* object = World().Create("title_picture");
    widget = object->AddComponent<toolkit::TextureWidget>();
    object->AddComponent<app::MyLocalizedUITexture>();
  }
  // The path combines the language code with the object's name, since no key was set.
  EXPECT_TRUE(log.HasLine("Texture Not Found: Languages/Assets/EN/title_picture"));
  EXPECT_EQ(widget->GetTexture(), nullptr);
}

TEST_F(LocalizedComponentsTest, ALocalizedTextureWithoutATextureWidgetFailsAtCreation) {
  engine::LogCapture log;
  World().Create("Picture")->AddComponent<app::MyLocalizedUITexture>();
  EXPECT_TRUE(log.Contains("MyLocalizedUITexture must be attached to a texture widget"));
}

TEST_F(LocalizedComponentsTest, ADestroyedComponentStopsListening) {
  MakeText("Hint", "SELECT_ALBUM");
  // Taken with the component already listening and compared as a difference, so other listeners do
  // not matter.
  const int listeners = MyLang::OnLanguageChanged().ListenerCount();
  engine::Destroy(World().GetEngine().Find("Hint"));
  // Destruction is complete only after a step; the listener must be gone by then, as a later call
  // would reach a dead object.
  World().Step();
  EXPECT_EQ(MyLang::OnLanguageChanged().ListenerCount(), listeners - 1);
  MyLang::SetLanguage(LangCode::RU);  // must not reach the destroyed component
}

}  // namespace
