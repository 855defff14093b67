/*
 * Puts the text found by MyLang on the canvas text beside it; without one, Apply() does nothing,
 * yet the language still counts as applied.
 */
#include "app/localization/LocalizeText.h"

#include <string>

#include "app/localization/MyLang.h"
#include "canvas/CanvasText.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace app {

void LocalizeText::Localization_OnLanguageChanged() {
  engine::Log::Info("Localization Changed: " + MyLang::CurrentLanguageStr());
  Localize();
}

void LocalizeText::Apply(LangCode /*language*/) {
  auto* text = GetComponent<canvas::CanvasText>();
  if (!text) return;
  text->SetText(MyLang::Get(key.empty() ? Owner().Name() : key));
}

}  // namespace app
