/*
 * Fills the drop-down, then subscribes to it, so a user's choice flows from the drop-down to
 * MyLang. Option positions equal LangCode values, which lets an index be cast to a language and
 * back.
 */
#include "app/localization/LanguageDropdownHandler.h"

#include <string>
#include <vector>

#include "app/localization/MyLang.h"
#include "canvas/Dropdown.h"
#include "canvas/Sprite.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"

namespace app {

void LanguageDropdownHandler::Start() {
  dropdown = GetComponent<canvas::Dropdown>();
  InitLanguages();
  if (!dropdown) return;
  // The callback holds a handle and tests it before use, rather than relying on a bare this.
  engine::Handle<LanguageDropdownHandler> self(this);
  _subscription = dropdown->onValueChanged.Subscribe([self](int) {
    if (self) self->OnDropdownValueChanged();
  });
}


void LanguageDropdownHandler::InitLanguages() {
  if (!dropdown) return;
  dropdown->ClearOptions();
  std::vector<canvas::Dropdown::OptionData> options;
  // Keep this order: the table's position becomes the option index.
  for (std::string_view name : LANG_CODE_NAMES) {
    engine::Log::Info("* " + std::string(name));
    options.push_back({MyLang::Get(name), GetLanguageFlag(name)});
  }
  dropdown->AddOptions(options);
  UpdateLanguageValue();
}

void LanguageDropdownHandler::UpdateLanguageValue() {
  if (!dropdown) return;
  // Set without notifying, since showing the current language must not count as a choice and call
  // SetLanguage.
  dropdown->SetValueWithoutNotify(static_cast<int>(MyLang::CurrentLanguage()));
  dropdown->RefreshShownValue();
}

void LanguageDropdownHandler::OnDropdownValueChanged() {
  if (!dropdown) return;
  const int index = dropdown->Value();
  // Guards the cast below against an index outside the language table.
  if (index < 0 || index >= LANG_CODE_COUNT) return;
  MyLang::SetLanguage(static_cast<LangCode>(index));
}

std::shared_ptr<canvas::Sprite> LanguageDropdownHandler::GetLanguageFlag(std::string_view lang) {
  auto texture = engine::Engine::Current().Resources().LoadTexture("Sprites/Flags/" + std::string(lang));
  return texture ? canvas::Sprite::Create(texture, {}) : nullptr;
}

}  // namespace app
