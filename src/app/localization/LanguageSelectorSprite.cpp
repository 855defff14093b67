/*
 * Shows a sprite only while its own language is the current one, and selects that language when
 * clicked. The click does not touch the sprite: the language-change callback updates it.
 */
#include "app/localization/LanguageSelectorSprite.h"

#include "app/content/MyUtils.h"
#include "app/localization/MyLang.h"
#include "app/ui/MissingComponentError.h"
#include "engine/SceneObject.h"
#include "toolkit/SpriteWidget.h"

namespace app {

const engine::MessageTable* LanguageSelectorSprite::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&LanguageSelectorSprite::OnClick>("OnClick"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

void LanguageSelectorSprite::Awake() {
  // Sets the first state directly, as the callback only covers later changes.
  ShowHideSprite();
  _listener.Subscribe([this] { ShowHideSprite(); });
}

void LanguageSelectorSprite::OnDestroy() { _listener.Unsubscribe(); }

void LanguageSelectorSprite::ShowHideSprite() {
  auto* sprite = GetComponent<toolkit::SpriteWidget>();
  if (!sprite) throw MissingComponentError("LanguageSelectorSprite must be attached to a sprite (" + Owner().Path() + ")");
  // Hiding works through alpha, so the object itself is not deactivated here.
  sprite->SetAlpha(MyLang::CurrentLanguage() == languageCode ? 1.0f : 0.0f);
}

void LanguageSelectorSprite::OnClick() {
  MyLang::SetLanguage(languageCode);
  if (clickSound) MyUtils::PlaySound(clickSound);
}

}  // namespace app
