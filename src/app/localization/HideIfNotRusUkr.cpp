/*
 * Asks MyLang once for the current language and accepts RU or UK.
 */
#include "app/localization/HideIfNotRusUkr.h"

#include "app/localization/MyLang.h"

namespace app {

bool HideIfNotRusUkr::KeepsObject() const {
  const LangCode language = MyLang::CurrentLanguage();
  return language == LangCode::RU || language == LangCode::UK;
}

}  // namespace app
