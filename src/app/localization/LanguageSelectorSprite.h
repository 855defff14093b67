#pragma once
// One flag button of the language choice: a click selects its language; the toolkit sprite on
// its object (the chosen-flag marker) is shown (alpha 1) exactly while its language is current.
#include <memory>
#include <string_view>

#include "app/localization/LangCode.h"
#include "app/localization/LanguageListener.h"
#include "engine/Component.h"

namespace engine {
class AudioClip;
}

namespace app {

class LanguageSelectorSprite : public engine::Component {
 public:
  LangCode languageCode = LangCode::EN;
  std::shared_ptr<engine::AudioClip> clickSound;

  // Fails with MissingComponentError without a sprite on the object.
  void ShowHideSprite();
  void OnClick();

  std::string_view TypeName() const override { return "LanguageSelectorSprite"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  LanguageListener _listener;
};

}  // namespace app
