/*
 * Answers true only while MyLang's current language is RU.
 */
#include "app/localization/DisableIfNotRussian.h"

#include "app/localization/MyLang.h"

namespace app {

bool DisableIfNotRussian::KeepsObject() const { return MyLang::CurrentLanguage() == LangCode::RU; }

}  // namespace app
