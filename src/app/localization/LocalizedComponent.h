#pragma once
// Base of the components that follow the current language (LocalizeText, LocalizeImage,
// LocalizeShowHideObj, MyLocalizedUITexture, MyLocalizedUIWidget). Localize() applies the current
// language at most once per language: it does nothing when mLanguage already is the current one.
// Life cycle: when created, Localize() and subscribe to MyLang's change event (whose listener
// calls Localize()); each time the object becomes active, Localize() again unless
// LocalizesOnEnable() says otherwise; the listener goes with the component.
#include <optional>

#include "app/localization/LangCode.h"
#include "app/localization/LanguageListener.h"
#include "engine/Component.h"

namespace app {

class LocalizedComponent : public engine::Component {
 public:
  std::optional<LangCode> mLanguage;  // the language last applied

  void Localize();
  // The change listener: Localize().
  virtual void Localization_OnLanguageChanged();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Called once at creation before the first Localize(); throws to fail the creation.
  virtual void Prepare() {}
  // Shows the current language `language` on the target.
  virtual void Apply(LangCode language) = 0;
  // Whether activation re-applies a language changed meanwhile (textures follow the listener only).
  virtual bool LocalizesOnEnable() const { return true; }

 private:
  LanguageListener _listener;
};

}  // namespace app
